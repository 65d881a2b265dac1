#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/texture.h"
#include "engine/render/gl/viewport.h"

namespace Engine::Gl {

/// Somewhere to draw other than the window.
class Framebuffer {
public:
    /// Colour, which can be read as a texture, and depth.
    static Framebuffer WithColor(glm::ivec2 size);

    /// Depth alone, which can be read as a texture.
    static Framebuffer WithDepth(glm::ivec2 size);

    /// Colour and depth with several samples a pixel, whose colours are stored in `colorFormat` (as GL names
    /// a renderbuffer's). It has no texture: copy it to one that has.
    static Framebuffer Multisampled(glm::ivec2 size, int samples, unsigned colorFormat);

    Viewport Whole() const { return {.size = size_, .framebuffer = name_}; }
    const Texture& Content() const { return texture_.value(); }

private:
    explicit Framebuffer(glm::ivec2 size);

    void AttachTexture(unsigned attachment, Texture::Format format);
    void AttachStorage(unsigned attachment, unsigned format, int samples);

    glm::ivec2 size_;
    Name name_;
    std::optional<Texture> texture_;
    std::vector<Name> storage_;
};

/// How the framebuffer of a viewport stores its colours, as GL names a renderbuffer's format, where several
/// samples a pixel can be averaged straight into it: 8 bits a channel, with or without alpha, and the
/// viewport in its bottom left corner. 0 where they cannot.
unsigned StraightResolveFormat(const Viewport& viewport);

}  // namespace Engine::Gl
