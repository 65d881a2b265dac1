/*
 * Holds only a size, and takes the picture anew at each Read through the camera that targets it,
 * so two reads may differ and each costs a full drawing.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/files/content_error.h"

namespace Engine {

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Menu("Rendering/Render Texture", "RenderTexture");
    type.Field("width", &RenderTexture::width).Range(1, Picture::LargestSide);
    type.Field("height", &RenderTexture::height).Range(1, Picture::LargestSide);
}

void RenderTexture::OnLoaded() {
    // Both sides count: 4096 by 1 passes, 4097 by 1 does not.
    if (std::min(width, height) < 1 || std::max(width, height) > Picture::LargestSide)
        throw ContentError("the width and the height are from 1 to {}", Picture::LargestSide);
}

Picture RenderTexture::Read() const {
    const Ref<Camera> camera = Camera::Showing(this);
    // Checked before the renderer is asked for, so this error comes first.
    if (!camera) throw std::runtime_error("no enabled camera has the render texture as its target");
    return Renderer::Current().Photograph(camera->CurrentView(), {width, height});
}

}  // namespace Engine
