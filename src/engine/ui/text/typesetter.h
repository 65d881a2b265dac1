#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"
#include "engine/ui/text_style.h"

namespace Engine {

/// Breaks a text into lines and places its letters. It works in canvas units, so a text breaks at the same
/// words on every screen.
class Typesetter {
public:
    struct Letter {
        char32_t character = 0;
        Font::Glyph glyph = 0;
        float advance = 0.0f;
        Vec2 pen;  ///< On the baseline, from the rectangle's bottom left.
    };

    /// The letters that leave a mark. They are good until the next call.
    std::span<const Letter> Set(std::string_view text, const TextStyle& style, const Font& font, Vec2 area);

private:
    using Line = std::span<const Letter>;

    void Read(std::string_view text, const TextStyle& style, const Font& font);
    void Shorten(const Letter& ellipsis, float width);
    void BreakLines(float width);
    void Place(const TextStyle& style, const Font& font, Vec2 area);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    std::vector<Letter> placed_;
};

}  // namespace Engine
