#include "engine/app/frame_painter.h"

#include "engine/render/camera.h"

namespace Engine {

void FramePainter::Draw(const Gl::Viewport& viewport) {
    const Overlay& overlay = canvases_.Paint();
    if (!overlay.hidesScene) DrawScene(viewport);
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
