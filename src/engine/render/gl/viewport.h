#pragma once

#include "engine/render/picture.h"

namespace Engine::Gl {

/// A rectangle of pixels to draw in. Its clears and invalidates take in the whole of its framebuffer, since
/// a GPU that draws tile by tile would load the rest of one into its tiles; so a viewport that shares its
/// framebuffer is drawn before what is beside it.
struct Viewport {
    glm::ivec2 size;
    glm::ivec2 corner;         ///< Its bottom left.
    unsigned framebuffer = 0;  ///< 0 is the window.

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }

    /// Sends the drawing that follows here.
    void Bind() const;

    /// Binds it, and empties its colour, depth and stencil.
    void Clear() const;

    /// Binds it, and empties its depth and stencil alone, for drawing that will cover every pixel.
    void ClearDepth() const;

    /// Binds it, and lets the driver drop its colour, depth and stencil, for drawing that will cover every
    /// pixel or for a picture that nothing reads again.
    void Invalidate() const;

    /// Binds it, and lets the driver drop its depth and stencil, once no drawing needs them.
    void InvalidateDepth() const;

    /// Both have the same size. From several samples a pixel, the corners must be the same too, and the
    /// colours stored alike.
    void CopyTo(const Viewport& other) const;

    /// What was drawn, whose colours are premultiplied, as a picture with straight alpha.
    Picture Read() const;

    /// What was drawn as a window shows it, over black.
    Picture ReadOpaque() const;

private:
    void ClearBuffers(unsigned buffers) const;
    void InvalidateBuffers(unsigned buffers) const;
};

}  // namespace Engine::Gl
