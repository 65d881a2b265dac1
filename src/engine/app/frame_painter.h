#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Draws all that the player sees. It lives inside a Window's lifetime.
class FramePainter {
public:
    /// The viewport has the Display's size.
    void Draw(const Gl::Viewport& viewport);

    /// The same into a picture.
    Picture Capture();

private:
    Renderer renderer_;
};

}  // namespace Engine
