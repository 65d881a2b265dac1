#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// The typefaces of every label, as `TextStyle::bold` picks them.
inline constexpr std::string_view RegularFont = "fonts/Play-Regular.ttf";
inline constexpr std::string_view BoldFont = "fonts/Play-Bold.ttf";

/// One typeface, read by FreeType. Its measures are fractions of the font size.
class Font {
public:
    using Glyph = unsigned;

    /// How to draw a glyph, in pixels.
    struct Rendering {
        float size = 0.0f;
        float outline = 0.0f;  ///< Grows it by this much all round.
        float shift = 0.0f;    ///< To the right, less than a pixel.
    };

    struct Bitmap {
        glm::ivec2 size;
        glm::ivec2 topLeft;                  ///< From the pen, with y upwards.
        std::vector<std::uint8_t> coverage;  ///< Row by row from the top.
    };

    /// Throws for an asset that is missing or no font.
    explicit Font(std::string_view assetPath);
    ~Font();

    /// A question mark stands in for a character that the font lacks.
    Glyph GlyphFor(char32_t character) const;
    bool Has(char32_t character) const;

    float Advance(Glyph glyph) const;
    float CapitalHeight() const { return capitalHeight_; }
    float WidestDigit() const { return widestDigit_; }

    /// Empty for a glyph that leaves no mark.
    Bitmap Render(Glyph glyph, const Rendering& rendering) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
    float capitalHeight_ = 0.0f;
    float widestDigit_ = 0.0f;
};

}  // namespace Engine
