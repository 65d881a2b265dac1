/*
 * Turns UTF-8 text into letters with pen positions. Set runs the steps in a fixed order: Read
 * fills the letters, Shorten may cut them, BreakLines divides them and Place copies the marks out
 * with their positions. The lines are views into the letters, so the letters must not change
 * between BreakLines and Place.
 */
#include "engine/ui/text/typesetter.h"

#include <algorithm>

#include "engine/ui/text/utf8.h"

namespace Engine {
namespace {

using Letter = Typesetter::Letter;

constexpr char32_t Ellipsis = 0x2026;

/// Kept free above the capitals and below the baseline, in font sizes.
constexpr float Headroom = 0.25f;

Letter MakeLetter(char32_t character, const TextStyle& style, const Font& font) {
    const Font::Glyph glyph = font.GlyphFor(character);
    const float own = font.Advance(glyph);
    // A digit narrower than its cell is centred in it. At size 20, a digit of advance 0.4 in a
    // cell of 0.6 moves right by 2 and advances by 12, plus the letter spacing.
    const float cell =
        style.equalWidthDigits && character >= '0' && character <= '9' ? font.WidestDigit() : own;
    const float advance = cell * style.fontSize + style.letterSpacing;
    return {character, glyph, advance, {(cell - own) * 0.5f * style.fontSize, 0.0f}};
}

float WidthOf(std::span<const Letter> letters) {
    float width = 0.0f;
    for (const Letter& letter : letters) width += letter.advance;
    return width;
}

/// How many letters make the first line, and how many follow that the break swallows.
std::pair<std::size_t, std::size_t> FirstLine(std::span<const Letter> letters, float width) {
    // Zero also stands for no space yet, so a space at the very start is no place to break.
    std::size_t lastSpace = 0;
    float used = 0.0f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == '\n') return {i, 1};
        if (letters[i].character == ' ') lastSpace = i;
        used += letters[i].advance;
        // With advances of 10 and a width of 35, "ab cd" passes the edge at the c and breaks at
        // the space, leaving "cd" for the next line.
        if (used > width && lastSpace > 0) return {lastSpace, 1};
        // A word with no space before it is cut inside. The first letter stays even when it is too
        // wide, or BreakLines would never get past it.
        if (used > width && i > 0) return {i, 0};
    }
    return {letters.size(), 0};
}

/// 0, a half or 1: the share of the spare room that comes before the text.
template <class Alignment>
float ShareOf(Alignment alignment) {
    // This relies on both alignment enums listing their values in the order start, middle, end.
    return static_cast<float>(alignment) * 0.5f;
}

}  // namespace

std::span<const Letter> Typesetter::Set(std::string_view text, const TextStyle& style, const Font& font,
                                        Vec2 area) {
    Read(text, style, font);
    if (style.overflow == TextOverflow::Ellipsis) Shorten(MakeLetter(Ellipsis, style, font), area.x);
    BreakLines(style.overflow == TextOverflow::Wrap ? area.x : INFINITY);
    Place(style, font, area);
    return placed_;
}

void Typesetter::Read(std::string_view text, const TextStyle& style, const Font& font) {
    const bool keepsBreaks = style.overflow == TextOverflow::Spill || style.overflow == TextOverflow::Wrap;
    letters_.clear();
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // Other control characters, such as tabs, become spaces too.
        const bool isBlank = character < ' ' && !(character == '\n' && keepsBreaks);
        letters_.push_back(MakeLetter(isBlank ? ' ' : character, style, font));
    }
}

void Typesetter::Shorten(const Letter& ellipsis, float width) {
    float used = WidthOf(letters_);
    if (used <= width) return;
    // Spaces at the cut go as well, so that the ellipsis follows a letter. If nothing fits, the
    // ellipsis stands alone.
    while (!letters_.empty() && (used + ellipsis.advance > width || letters_.back().character == ' ')) {
        used -= letters_.back().advance;
        letters_.pop_back();
    }
    letters_.push_back(ellipsis);
}

void Typesetter::BreakLines(float width) {
    lines_.clear();
    for (Line rest = letters_; !rest.empty();) {
        const auto [length, swallowed] = FirstLine(rest, width);
        lines_.push_back(rest.first(length));
        rest = rest.subspan(length + swallowed);
    }
}

void Typesetter::Place(const TextStyle& style, const Font& font, Vec2 area) {
    const float lineStep = style.lineSpacing * style.fontSize;
    const float height = (font.CapitalHeight() + 2.0f * Headroom) * style.fontSize +
                         lineStep * static_cast<float>(std::ssize(lines_) - 1);
    // At the bottom the share is 1 and the area's height cancels out, which leaves the last
    // baseline 0.25 font sizes above the edge: 6 units at size 24.
    Vec2 pen(0.0f, area.y - (area.y - height) * ShareOf(style.verticalAlignment) -
                       (font.CapitalHeight() + Headroom) * style.fontSize);
    placed_.clear();
    for (const Line line : lines_) {
        // Each advance ends with the letter spacing, so the last one is given back. Three advances
        // of 10 that include a spacing of 2, set right in 100, start at 72 and end at 100.
        pen.x = (area.x - WidthOf(line) + style.letterSpacing) * ShareOf(style.alignment);
        for (Letter letter : line) {
            letter.pen += pen;
            pen.x += letter.advance;
            if (letter.character != ' ') placed_.push_back(letter);
        }
        pen.y -= lineStep;
    }
}

}  // namespace Engine
