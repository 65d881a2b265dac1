/*
 * Uploads vertices and indices and draws them as triangles. The constructor stores the attributes,
 * the buffer they read and the index buffer in one vertex array, so that binding this array is all
 * a draw needs. Filling a buffer replaces its whole storage, so its size may differ from one call
 * to the next.
 */
#include "engine/render/gl/geometry.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/call_record.h"

namespace Engine::Gl {
namespace {

void Fill(GLenum target, std::span<const std::byte> bytes) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout_(glGenVertexArrays, glDeleteVertexArrays),
      vertices_(glGenBuffers, glDeleteBuffers),
      indices_(glGenBuffers, glDeleteBuffers) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so it has to be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isBytes = attribute.kind == Attribute::Kind::Bytes;
        glEnableVertexAttribArray(location);
        // The flag isBytes also asks for normalising: a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.count, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<void*>(attribute.offset));
    }
}

void Geometry::SetVertexBytes(std::span<const std::byte> bytes) const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Fill(GL_ARRAY_BUFFER, bytes);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) const {
    // Without this, the indices would go into the buffer of whichever vertex array was bound last.
    glBindVertexArray(layout_);
    Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
}

void Geometry::DrawIndexed(std::size_t first, std::size_t count) const {
    glBindVertexArray(layout_);
    CallRecord::NoteDraw();
    // GL wants the offset in bytes: a first index of 6 starts 24 bytes in.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
}

void Geometry::DrawTriangles(std::size_t first, std::size_t count) const {
    glBindVertexArray(layout_);
    CallRecord::NoteDraw();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace Engine::Gl
