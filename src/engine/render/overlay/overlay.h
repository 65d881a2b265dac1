#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/picture.h"

namespace Engine {

/// Flat quads to draw over the scene, in order. Making one needs no device. Lengths are pixels from the
/// bottom left of the display, and colours are premultiplied.
struct Overlay {
    struct Vertex {
        Vec2 position;
        Vec4 color;
        Vec2 uv;
        Vec2 inShape;  ///< From the shape's middle, along its own axes.
    };

    /// A rounded rectangle that quads are cut to.
    struct Shape {
        Vec2 halfSize;
        float radius = 0.0f;
        float edgeWidth = 1.0f;  ///< Over which it fades out, half inside and half outside.
        float borderWidth = 0.0f;
        Vec4 borderColor;

        bool operator==(const Shape&) const = default;
    };

    /// What multiplies the vertex colours. The less of it there is, the cheaper a pixel.
    struct Brush {
        AssetRef<Picture> picture;
        bool usesGlyphs = false;
        bool isOpaque = false;
        std::optional<Shape> shape;
        glm::ivec4 clip;  ///< Left, bottom, width and height.

        bool operator==(const Brush&) const = default;
    };

    struct Batch {
        Brush brush;
        std::size_t vertexCount = 0;
    };

    /// The coverage of the letters in use, one byte a pixel.
    struct GlyphSheet {
        static constexpr int Side = 2048;

        std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{Side} * Side);
        int firstChangedRow = 0;  ///< Since the overlay before.
        int changedRowsEnd = 0;
    };

    /// The corners go round the quad.
    void Add(const Brush& brush, const std::array<Vertex, 4>& corners);

    /// Keeps the glyphs, and the memory.
    void Clear();

    std::vector<Vertex> vertices;  ///< Two triangles a quad.
    std::vector<Batch> batches;
    GlyphSheet glyphs;
    bool hidesScene = false;
};

}  // namespace Engine
