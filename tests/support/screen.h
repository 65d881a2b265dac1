#pragma once

#include "engine/app/frame_painter.h"
#include "engine/app/window.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/scene/display.h"

namespace Testing {

/// A graphics device that needs no display, for a test that looks at what a Harness would show.
class Screen {
public:
    /// The running engine's present frame. It resizes the Display, which layouts follow from the next frame.
    Engine::Picture Capture(glm::ivec2 size = Engine::Display::Size()) {
        Engine::Display::Current().Resize(size);
        const auto film = Engine::Gl::Framebuffer::WithColor(size);
        painter.Draw(film.Whole());
        return film.Whole().ReadOpaque();
    }

    Engine::Window window{"Test", Engine::Window::Kind::Offscreen, {200, 100}};
    Engine::FramePainter painter;
};

}  // namespace Testing
