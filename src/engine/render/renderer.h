#pragma once

#include <memory>

#include "engine/render/gizmos.h"
#include "engine/render/gl/viewport.h"
#include "engine/render/view.h"

namespace Engine {

/// Draws the Stage with OpenGL ES 3.0. There is at most one; it lives inside a Window's lifetime, and may
/// outlast any number of Runtimes.
class Renderer {
public:
    /// Throws when there is none.
    static Renderer& Current();

    Renderer();
    ~Renderer();

    /// Fills the viewport and leaves it bound, with the depth test, culling and blending off.
    void Draw(const View& view, const Gl::Viewport& viewport, const Gizmos& gizmos = {});

    Picture Photograph(const View& view, glm::ivec2 size);

private:
    struct Passes;

    std::unique_ptr<Passes> passes_;
};

}  // namespace Engine
