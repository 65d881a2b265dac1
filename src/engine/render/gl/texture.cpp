/*
 * Allocates textures in one of three formats and fills them. LayoutOf alone ties a format to GL's
 * constants, so that allocating and later writing agree. The members that change a texture bind it
 * first, which makes unit 0 active and displaces what was bound there.
 */
#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

struct Layout {
    GLint stored;
    GLenum channels;
    GLenum type;
};

Layout LayoutOf(Texture::Format format) {
    if (format == Texture::Format::Grey) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::Depth)
        return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture(glm::ivec2 size, Format format) : name_(glGenTextures, glDeleteTextures), format_(format) {
    const Layout layout = LayoutOf(format);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, size.x, size.y, 0, layout.channels, layout.type, nullptr);
    // GL's default filter expects mipmaps, without which the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrap(GL_CLAMP_TO_EDGE);
    // A depth texture that is filtered linearly is complete only in comparing mode.
    if (format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::Texture(const Picture& picture) : Texture({picture.width, picture.height}, Format::Rgba) {
    Write({0, 0}, {picture.width, picture.height}, picture.pixels.data());
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const {
    const Layout layout = LayoutOf(format_);
    Bind();
    // By default GL takes rows to start at multiples of 4 bytes: a Grey rectangle 5 pixels wide
    // would be read 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout.channels, layout.type,
                    pixels);
}

// The smaller levels are made from the present content, so write first; a later Write changes only
// the full-size level.
void Texture::MakeShrinkable() const {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::MakeTiling() const {
    MakeShrinkable();
    SetWrap(GL_REPEAT);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name_);
}

}  // namespace Engine::Gl
