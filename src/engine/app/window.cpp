/*
 * Opens an SDL window with an OpenGL ES 3 context, passes device events in and shows finished
 * pictures. The library, the window and the context are built in that order and destroyed in
 * reverse, so each outlives what depends on it. Polling also gives the drawable size to the
 * Display, and presenting reads the wanted vertical-sync count from it.
 */
#include "engine/app/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include "engine/app/device_events.h"
#include "engine/scene/display.h"

namespace Engine {
namespace {

constexpr glm::ivec2 SmallestSize{480, 270};

// Call it straight after the SDL call that failed, as a later one may replace the error text.
[[noreturn]] void ThrowMissing(std::string_view what) {
    throw std::runtime_error(fmt::format("there is no {} ({})", what, SDL_GetError()));
}

void ChooseVideoDriver(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrules this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size) {
    // SDL chooses the pixel format while it creates the window, so the attributes must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Library::Library(Kind kind) {
    // SDL_Init picks the video driver, so the hint has to be in place by then.
    ChooseVideoDriver(kind);
    // Or each touch would come again as a click, and each click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowMissing("display");
    // The game is playable without gamepads, so their failing is no error.
    if (kind == Kind::OnScreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const std::string& title, Kind kind, glm::ivec2 size)
    : library_(kind),
      window_(OpenWindow(title, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // If the window could not be opened, no context was tried, so this one check covers both
    // failures. The throw still destroys the members already built, which quits SDL.
    if (!context_) ThrowMissing("OpenGL ES 3 driver");
    if (kind == Kind::OnScreen) SDL_SetWindowMinimumSize(window_.get(), SmallestSize.x, SmallestSize.y);
}

Window::~Window() = default;

void Window::PollEvents(const EventHook& hook) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (hook && hook(event)) continue;
        if (event.type == SDL_QUIT) closeRequested_ = true;
        ReportDeviceEvent(event, *this);
    }
    // Done on each poll and not only on a resize event, so the Display has the right size from the
    // first poll on.
    Display::Current().Resize(Size());
}

void Window::Present() {
    const int wanted = std::max(Display::VerticalSyncCount(), 0);
    // The stored count starts at -1 and the wanted one is at least 0, so the first call sets the
    // interval.
    if (wanted != verticalSyncCount_) SDL_GL_SetSwapInterval(verticalSyncCount_ = wanted);
    SDL_GL_SwapWindow(window_.get());
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // Neither side is ever 0, so a caller can divide by them.
    return glm::max(size, 1);
}

}  // namespace Engine
