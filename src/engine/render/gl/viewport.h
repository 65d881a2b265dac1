#pragma once

#include "engine/render/picture.h"

namespace Engine::Gl {

/// A rectangle of pixels to draw in.
struct Viewport {
    glm::ivec2 size;
    glm::ivec2 corner;         ///< Its bottom left.
    unsigned framebuffer = 0;  ///< 0 is the window.

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }

    /// Sends the drawing that follows here.
    void Bind() const;

    /// Binds it, and empties its colour and its depth.
    void Clear() const;

    /// Binds it, and empties its depth alone, for drawing that will cover every pixel.
    void ClearDepth() const;

    /// Both have the same size.
    void CopyTo(const Viewport& other) const;

    /// What was drawn, whose colours are premultiplied, as a picture with straight alpha.
    Picture Read() const;

    /// What was drawn as a window shows it, over black.
    Picture ReadOpaque() const;

private:
    void ClearBuffers(unsigned buffers) const;
};

}  // namespace Engine::Gl
