/*
 * Builds framebuffers out of textures and renderbuffers, and finds the colour format with which a
 * multisampled one can be resolved straight into a viewport. The constructor leaves the new
 * framebuffer bound and the attach helpers act on whichever is bound, so nothing else may be bound
 * between the two. A result of StraightResolveFormat other than 0 suits Multisampled as its colour
 * format.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

// Asks about the framebuffer that is bound, so the caller binds the one it means first.
int ColorProperty(GLenum attachment, GLenum property) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, property, &value);
    return value;
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size) : size_(size), name_(glGenFramebuffers, glDeleteFramebuffers) {
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
}

Framebuffer Framebuffer::WithColor(glm::ivec2 size) {
    Framebuffer framebuffer(size);
    framebuffer.AttachTexture(GL_COLOR_ATTACHMENT0, Texture::Format::Rgba);
    // With 0 samples GL makes an ordinary renderbuffer, so one helper serves both kinds of
    // framebuffer.
    framebuffer.AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    return framebuffer;
}

Framebuffer Framebuffer::WithDepth(glm::ivec2 size) {
    Framebuffer framebuffer(size);
    framebuffer.AttachTexture(GL_DEPTH_ATTACHMENT, Texture::Format::Depth);
    return framebuffer;
}

Framebuffer Framebuffer::Multisampled(glm::ivec2 size, int samples, unsigned colorFormat) {
    Framebuffer framebuffer(size);
    framebuffer.AttachStorage(GL_COLOR_ATTACHMENT0, colorFormat, samples);
    framebuffer.AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    return framebuffer;
}

void Framebuffer::AttachTexture(unsigned attachment, Texture::Format format) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_.emplace(size_, format).Id(),
                           0);
}

void Framebuffer::AttachStorage(unsigned attachment, unsigned format, int samples) {
    // The reference holds only until the next emplace_back, which may move the names elsewhere.
    const Name& storage = storage_.emplace_back(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

// GL averages samples only into a rectangle of the same corners, and only into colours stored as the samples
// are.
unsigned StraightResolveFormat(const Viewport& viewport) {
    if (viewport.corner != glm::ivec2(0)) return 0;
    viewport.Bind();
    // Framebuffer 0 has no numbered attachments; GL knows the window's colour buffer as GL_BACK.
    const GLenum color = viewport.framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0;
    for (const GLenum channel : {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                                 GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE}) {
        // A window of 5, 6 and 5 bits, for example, ends here with 0.
        if (ColorProperty(color, channel) != 8) return 0;
    }
    // Sizes alone do not settle it, since integer and sRGB buffers can have 8 bits a channel too.
    if (ColorProperty(color, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) != GL_UNSIGNED_NORMALIZED ||
        ColorProperty(color, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING) != GL_LINEAR)
        return 0;
    switch (ColorProperty(color, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE)) {
        case 0: return GL_RGB8;
        case 8: return GL_RGBA8;
        default: return 0;
    }
}

}  // namespace Engine::Gl
