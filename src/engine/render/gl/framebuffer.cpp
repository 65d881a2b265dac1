#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

Framebuffer::Framebuffer(glm::ivec2 size) : size_(size), name_(glGenFramebuffers, glDeleteFramebuffers) {
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
}

Framebuffer Framebuffer::WithColor(glm::ivec2 size) {
    Framebuffer framebuffer(size);
    framebuffer.AttachTexture(GL_COLOR_ATTACHMENT0, Texture::Format::Rgba);
    framebuffer.AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    return framebuffer;
}

Framebuffer Framebuffer::WithDepth(glm::ivec2 size) {
    Framebuffer framebuffer(size);
    framebuffer.AttachTexture(GL_DEPTH_ATTACHMENT, Texture::Format::Depth);
    return framebuffer;
}

Framebuffer Framebuffer::Multisampled(glm::ivec2 size, int samples) {
    Framebuffer framebuffer(size);
    framebuffer.AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    framebuffer.AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    return framebuffer;
}

void Framebuffer::AttachTexture(unsigned attachment, Texture::Format format) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_.emplace(size_, format).Id(),
                           0);
}

void Framebuffer::AttachStorage(unsigned attachment, unsigned format, int samples) {
    const Name& storage = storage_.emplace_back(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace Engine::Gl
