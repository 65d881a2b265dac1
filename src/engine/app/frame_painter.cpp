#include "engine/app/frame_painter.h"

#include "engine/render/camera.h"

namespace Engine {

// An overlay that hides the scene covers every pixel, so the window need not keep its last picture, which a
// GPU that draws tile by tile would otherwise load.
void FramePainter::Draw(const Gl::Viewport& viewport) {
    const Overlay& overlay = canvases_.Paint();
    overlay.hidesScene ? viewport.Invalidate() : DrawScene(viewport);
    overlayPass_.Draw(overlay, viewport);
}

void FramePainter::DrawScene(const Gl::Viewport& viewport) {
    if (const Ref<Camera> camera = Camera::Main()) {
        renderer_.Draw(camera->CurrentView(), viewport);
    } else {
        viewport.Clear();
    }
}

}  // namespace Engine
