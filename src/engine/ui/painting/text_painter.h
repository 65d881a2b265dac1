#pragma once

#include "engine/ui/painting/surface.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/typesetter.h"

namespace Engine {

/// Turns texts into quads of glyphs that were drawn for the size they are seen at.
class TextPainter {
public:
    explicit TextPainter(Overlay& overlay) : overlay_(overlay), glyphs_(overlay.glyphs) {}

    void Paint(std::string_view text, const TextStyle& style, Surface surface);

    GlyphCache& Glyphs() { return glyphs_; }

private:
    /// One pass over a text's letters: its shadow, its outline or its face.
    struct Coat {
        Color color;
        float outline = 0.0f;
        Vec2 offset;
    };

    const Font& FontOf(const TextStyle& style) const { return style.bold ? bold_ : regular_; }
    void Apply(const Coat& coat, std::span<const Typesetter::Letter> letters, const TextStyle& style,
               const Surface& surface);

    Overlay& overlay_;
    Font regular_{RegularFont};
    Font bold_{BoldFont};
    Typesetter typesetter_;
    GlyphCache glyphs_;
};

}  // namespace Engine
