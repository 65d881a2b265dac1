/*
 * Turns gestures on named objects into pointer events. Aim works out a screen position from the
 * object's layout, and Send reports an event there and runs a frame. The position is kept between
 * events, so an Up lands where the last Down or Move was.
 */
#include "support/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/ui.h"

namespace Testing {

using namespace Engine;
using Kind = PointerEvent::Kind;

void Pointer::Click(std::string_view path) {
    Down(path);
    Up();
}

void Pointer::Down(std::string_view path) {
    Aim(path);
    Send(Kind::Down);
}

void Pointer::MoveTo(std::string_view path, Vec2 place) {
    Aim(path, place);
    Send(Kind::Move);
}

void Pointer::Drag(std::string_view path, Vec2 pixels, float seconds) {
    Down(path);
    // At least one frame, so that a drag of no duration still moves and the division below is
    // never by zero.
    const int frames = std::max(1, RoundToInt(seconds / Harness::FrameSeconds));
    for (int frame = 0; frame < frames; ++frame) {
        position_ += pixels / static_cast<float>(frames);
        Send(Kind::Move);
    }
    Up();
}

void Pointer::TurnWheel(std::string_view path, float notches) {
    Aim(path);
    Send(Kind::Scroll, notches);
}

void Pointer::Aim(std::string_view path, Vec2 place) {
    Ui::UpdateLayout();
    const Placement placement = Placement::Of(harness_.Object(path));
    position_ = placement.ToScreen(placement.size * place);
}

void Pointer::Send(Kind kind, float scroll) {
    Input::Current().Report({kind, position_, finger_, scroll});
    harness_.Step();
}

}  // namespace Testing
