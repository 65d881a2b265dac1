/*
 * Translates SDL events into reports to Input, which holds the state the game reads. Keys, buttons
 * and axes are looked up in tables that pair an SDL code with a Control. Pointer positions first
 * become a share of the window, then pixels counted from the bottom left, so mouse and fingers end
 * up in the same units.
 */
#include "engine/app/device_events.h"

#include <span>

#include <SDL2/SDL.h>

#include "engine/input/input.h"

namespace Engine {
namespace {

using Kind = PointerEvent::Kind;

// The code is a scancode, a pad button or a pad axis, depending on the table it stands in.
struct Binding {
    int code;
    Control control;
};

// Keys go by their place, so that W, A, S and D lie together on every layout.
constexpr Binding Keys[] = {
    {SDL_SCANCODE_UP, Control::Up},
    {SDL_SCANCODE_DOWN, Control::Down},
    {SDL_SCANCODE_LEFT, Control::Left},
    {SDL_SCANCODE_RIGHT, Control::Right},
    {SDL_SCANCODE_SPACE, Control::Space},
    {SDL_SCANCODE_RETURN, Control::Enter},
    {SDL_SCANCODE_KP_ENTER, Control::Enter},
    {SDL_SCANCODE_ESCAPE, Control::Escape},
    {SDL_SCANCODE_TAB, Control::Tab},
    {SDL_SCANCODE_BACKSPACE, Control::Backspace},
    {SDL_SCANCODE_LSHIFT, Control::LeftShift},
    {SDL_SCANCODE_RSHIFT, Control::RightShift},
    {SDL_SCANCODE_LCTRL, Control::LeftControl},
    {SDL_SCANCODE_RCTRL, Control::RightControl},
    {SDL_SCANCODE_LALT, Control::LeftAlt},
    {SDL_SCANCODE_RALT, Control::RightAlt},
};

constexpr Binding PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Control::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Control::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Control::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Control::PadNorth},
    {SDL_CONTROLLER_BUTTON_START, Control::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Control::PadSelect},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Control::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Control::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Control::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::PadRight},
};

// Controls that grow with the axis's positive travel. SDL's vertical stick axis grows downwards,
// so Down is here and Up is among the falling ones.
constexpr Binding RisingAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, Control::PadStickRight},
    {SDL_CONTROLLER_AXIS_LEFTY, Control::PadStickDown},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Control::PadLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Control::PadRightTrigger},
};

// Triggers have no entry here, as their travel runs from 0 upwards only.
constexpr Binding FallingAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, Control::PadStickLeft},
    {SDL_CONTROLLER_AXIS_LEFTY, Control::PadStickUp},
};

/// The share of an axis's travel that counts as rest: a worn stick never quite comes back.
constexpr float DeadZone = 0.15f;

// A code that the table does not hold is ignored. Two codes may feed one Control, as Return and
// the keypad's Enter do.
void Report(std::span<const Binding> bindings, int code, float value) {
    for (const Binding& binding : bindings) {
        if (binding.code == code) Input::Current().Report(binding.control, value);
    }
}

void ReportKey(const SDL_KeyboardEvent& key) {
    // A held key sends further presses, and only the first is news.
    if (key.repeat) return;
    const float value = key.state == SDL_PRESSED;
    const SDL_Scancode code = key.keysym.scancode;
    // Needs Control to begin with the letters in alphabetical order, as SDL's scancodes run: A
    // gives 0, D gives 3, Z gives 25. Letters are not in Keys, so the lookup below finds nothing
    // for them.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        Input::Current().Report(static_cast<Control>(code - SDL_SCANCODE_A), value);
    Report(Keys, code, value);
}

// Reports both directions each time, so that swinging a stick from right to left also lets go of
// right.
void ReportAxis(const SDL_ControllerAxisEvent& axis) {
    const float travel = static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX;
    // Rescales what lies beyond the dead zone so that values start at 0 without a jump: a travel
    // of 0.15 gives 0, 0.575 gives 0.5 and 1 gives 1. Within the zone, and for the opposite
    // direction, the value is negative.
    Report(RisingAxes, axis.axis, (travel - DeadZone) / (1.0f - DeadZone));
    Report(FallingAxes, axis.axis, (-travel - DeadZone) / (1.0f - DeadZone));
}

/// `share` runs from 0 at the window's top left to 1 at its bottom right.
Vec2 ToPixels(Vec2 share, const Window& window) {
    // In a window of 800 by 600 pixels, the share (0.25, 0.25) becomes (200, 450).
    return Vec2(share.x, 1.0f - share.y) * Vec2(window.Size());
}

void ReportMouse(Kind kind, glm::ivec2 point, const Window& window, float scroll = 0.0f) {
    glm::ivec2 size;
    // Mouse events count in the window's units, which on a dense display are not pixels, so they
    // are divided by the size in the same units.
    SDL_GetWindowSize(window.Native(), &size.x, &size.y);
    // The half aims at the middle of the unit: 0 in a width of 100 gives 0.005. The lower bound of
    // 1 avoids a division by zero.
    const Vec2 share = (Vec2(point) + 0.5f) / Vec2(glm::max(size, 1));
    Input::Current().Report({kind, ToPixels(share, window), PointerEvent::Mouse, scroll});
}

void ReportButton(const SDL_MouseButtonEvent& button, const Window& window) {
    if (button.button != SDL_BUTTON_LEFT) return;
    ReportMouse(button.state == SDL_PRESSED ? Kind::Down : Kind::Up, {button.x, button.y}, window);
}

void ReportWheel(const SDL_MouseWheelEvent& wheel, const Window& window) {
    glm::ivec2 point;
    // The pointer's place is asked of SDL, since only the scrolling is taken from the event.
    SDL_GetMouseState(&point.x, &point.y);
    // The precise value keeps the fractions of a step that smooth wheels and touchpads send.
    ReportMouse(Kind::Scroll, point, window, wheel.preciseY);
}

void ReportFinger(Kind kind, const SDL_TouchFingerEvent& finger, const Window& window) {
    // SDL's finger id has 64 bits. The mask keeps the low 31, so the number fits an int and is not
    // negative.
    const int number = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    // SDL gives a finger's place as a share of the window already, so it needs no division.
    Input::Current().Report({kind, ToPixels({finger.x, finger.y}, window), number});
}

}  // namespace

void ReportDeviceEvent(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReportKey(event.key);
        case SDL_MOUSEMOTION: return ReportMouse(Kind::Move, {event.motion.x, event.motion.y}, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReportButton(event.button, window);
        case SDL_MOUSEWHEEL: return ReportWheel(event.wheel, window);
        case SDL_FINGERDOWN: return ReportFinger(Kind::Down, event.tfinger, window);
        case SDL_FINGERMOTION: return ReportFinger(Kind::Move, event.tfinger, window);
        case SDL_FINGERUP: return ReportFinger(Kind::Up, event.tfinger, window);
        case SDL_CONTROLLERBUTTONDOWN:
        // The state is 1 for pressed and 0 for released, which serves as the value.
        case SDL_CONTROLLERBUTTONUP: return Report(PadButtons, event.cbutton.button, event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return ReportAxis(event.caxis);
        // SDL sends a pad's events only once it is opened. Here `which` is a device index, but on
        // removal it is an instance id, hence the lookup there.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        // SDL has already sent the events that let go of whatever was held on it.
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_WINDOWEVENT:
            // The release of a held key may go to another window, so everything is let go now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Current().ReleaseAll();
            return;
    }
}

}  // namespace Engine
