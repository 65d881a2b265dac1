#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/name.h"

namespace Engine::Gl {

/// A buffer of vertices and one of indices, with the layout that shaders read them by.
class Geometry {
public:
    /// One member of a vertex. Its place in the list is its location in the shader.
    struct Attribute {
        enum class Kind { Floats, Bytes };  ///< Bytes are read as 0 to 1.

        Kind kind;
        int count;
        std::size_t offset;
    };

    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Takes any contiguous range of vertices.
    template <class Vertices>
    void SetVertices(const Vertices& vertices) const {
        SetVertexBytes(std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const std::uint32_t> indices) const;

    // `first` and `count` are in indices for the one, and in vertices for the other.
    void DrawIndexed(std::size_t first, std::size_t count) const;
    void DrawTriangles(std::size_t first, std::size_t count) const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes) const;

    Name layout_;
    Name vertices_;
    Name indices_;
};

}  // namespace Engine::Gl
