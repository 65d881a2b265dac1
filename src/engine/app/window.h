#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// A resizable window with a current OpenGL ES 3 context, and the devices that play in it.
class Window {
public:
    /// An offscreen window needs no display: it is there for its context.
    enum class Kind { OnScreen, Offscreen };

    /// Sees each event first, and returns true to keep it from the game.
    using EventHook = std::function<bool(const SDL_Event&)>;

    /// Throws, with one line that says what is missing, when there is no display or no driver.
    explicit Window(const std::string& title, Kind kind = Kind::OnScreen, glm::ivec2 size = {1280, 720});
    ~Window();

    /// Reports what the devices did to the running engine's Input, and the size to its Display.
    void PollEvents(const EventHook& hook = {});

    /// Shows what was drawn, keeping to the Display's vertical-sync count.
    void Present();

    /// In pixels, which on a dense screen are more than the desktop's units.
    glm::ivec2 Size() const;

    bool IsCloseRequested() const { return closeRequested_; }

    /// For a tool that brings a user interface of its own.
    SDL_Window* Native() const { return window_.get(); }

private:
    struct Library {
        explicit Library(Kind kind);
        ~Library();
    };

    Library library_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    int verticalSyncCount_ = -1;
    bool closeRequested_ = false;
};

}  // namespace Engine
