#pragma once

#include "engine/render/overlay/overlay_pass.h"
#include "engine/render/renderer.h"
#include "engine/ui/painting/canvas_painter.h"

namespace Engine {

/// Draws all that the player sees. It lives inside a Window's lifetime.
class FramePainter {
public:
    /// The viewport has the Display's size.
    void Draw(const Gl::Viewport& viewport);

private:
    void DrawScene(const Gl::Viewport& viewport);

    Renderer renderer_;
    CanvasPainter canvases_;
    OverlayPass overlayPass_;
};

}  // namespace Engine
