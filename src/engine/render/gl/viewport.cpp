/*
 * Points GL at a rectangle of a framebuffer, clears or drops its buffers, copies its colours and
 * reads them back as pictures. The public clears and invalidates merely choose buffer bits; two
 * private helpers bind, report to CallRecord and call GL. Both reads share ReadPremultiplied and
 * differ in what they make of alpha. The bindings and state set here are not put back afterwards.
 */
#include "engine/render/gl/viewport.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/render/gl/call_record.h"

namespace Engine::Gl {
namespace {

Color32 WithStraightAlpha(Color32 pixel) {
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    // A red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. A colour above its alpha would
    // overflow a byte, as 200 at alpha 100 gives 510, hence the limit.
    return {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
}

Picture ReadPremultiplied(const Viewport& viewport) {
    const glm::ivec2 size = viewport.size;
    Picture picture(size.x, size.y);
    viewport.Bind();
    glReadPixels(viewport.corner.x, viewport.corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // GL reads from the bottom row up, while a picture starts at its top. Of five rows, 0 swaps
    // with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    return picture;
}

/// GL's buffer bits, as the call record names them.
unsigned Recorded(GLbitfield buffers) {
    return (buffers & GL_COLOR_BUFFER_BIT ? CallRecord::Color : 0) |
           (buffers & GL_DEPTH_BUFFER_BIT ? CallRecord::Depth : 0) |
           (buffers & GL_STENCIL_BUFFER_BIT ? CallRecord::Stencil : 0);
}

}  // namespace

void Viewport::Bind() const {
    // This target sets the framebuffer for reading as well as drawing, which glReadPixels relies
    // on.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

void Viewport::Clear() const {
    ClearBuffers(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Viewport::ClearDepth() const {
    ClearBuffers(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Viewport::Invalidate() const {
    InvalidateBuffers(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Viewport::InvalidateDepth() const {
    InvalidateBuffers(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// A clear cut down by the scissor is to a GPU that draws tile by tile a drawing like any other, and does not
// spare it loading the last picture.
void Viewport::ClearBuffers(unsigned buffers) const {
    Bind();
    glDisable(GL_SCISSOR_TEST);
    // With the depth mask off, glClear would leave the depth as it was.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    // The record reads the scissor test itself, so it is told only after the test has been set.
    CallRecord::NoteClear(framebuffer, Recorded(buffers));
    glClear(buffers);
}

// The window names its buffers otherwise than a framebuffer of the game's own does.
void Viewport::InvalidateBuffers(unsigned buffers) const {
    Bind();
    const bool isWindow = framebuffer == 0;
    std::array<GLenum, 3> attachments{};
    std::size_t count = 0;
    if (buffers & GL_COLOR_BUFFER_BIT) attachments[count++] = isWindow ? GL_COLOR : GL_COLOR_ATTACHMENT0;
    if (buffers & GL_DEPTH_BUFFER_BIT) attachments[count++] = isWindow ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    if (buffers & GL_STENCIL_BUFFER_BIT) attachments[count++] = isWindow ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    CallRecord::NoteInvalidate(framebuffer, Recorded(buffers));
    glInvalidateFramebuffer(GL_FRAMEBUFFER, static_cast<GLsizei>(count), attachments.data());
}

void Viewport::CopyTo(const Viewport& other) const {
    const glm::ivec2 end = corner + size;
    // Both ends use this viewport's size, so nothing is scaled, and the other's size is not looked
    // at.
    const glm::ivec2 otherEnd = other.corner + size;
    // Reading and drawing now have different framebuffers, until the next Bind joins them again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    CallRecord::NoteCopy(framebuffer, other.framebuffer);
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
    // Premultiplied colours over black are the colours themselves, so only alpha has to change.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Engine::Gl
