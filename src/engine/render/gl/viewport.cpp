#include "engine/render/gl/viewport.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

Color32 WithStraightAlpha(Color32 pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    return {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
}

Picture ReadPremultiplied(const Viewport& viewport) {
    const glm::ivec2 size = viewport.size;
    Picture picture(size.x, size.y);
    viewport.Bind();
    glReadPixels(viewport.corner.x, viewport.corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    return picture;
}

}  // namespace

void Viewport::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

void Viewport::Clear() const {
    ClearBuffers(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Viewport::ClearDepth() const {
    ClearBuffers(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Viewport::ClearBuffers(unsigned buffers) const {
    Bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

void Viewport::CopyTo(const Viewport& other) const {
    const glm::ivec2 end = corner + size;
    const glm::ivec2 otherEnd = other.corner + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, other.corner.x, other.corner.y, otherEnd.x,
                      otherEnd.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Viewport::Read() const {
    Picture picture = ReadPremultiplied(*this);
    for (Color32& pixel : picture.pixels) pixel = WithStraightAlpha(pixel);
    return picture;
}

Picture Viewport::ReadOpaque() const {
    Picture picture = ReadPremultiplied(*this);
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Engine::Gl
