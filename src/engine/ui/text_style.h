#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

enum class TextAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// What becomes of a line that is wider than its rectangle.
enum class TextOverflow { Spill, Wrap, Ellipsis, Clip };

constexpr auto EnumNames(TextAlignment) {
    return std::array{"Left", "Centre", "Right"};
}

constexpr auto EnumNames(VerticalAlignment) {
    return std::array{"Top", "Middle", "Bottom"};
}

constexpr auto EnumNames(TextOverflow) {
    return std::array{"Spill", "Wrap", "Ellipsis", "Clip"};
}

/// How a text looks. Lengths are canvas units.
struct TextStyle {
    float fontSize = 24.0f;
    bool bold = false;
    Color color;
    TextAlignment alignment = TextAlignment::Centre;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    TextOverflow overflow = TextOverflow::Spill;  ///< Ellipsis and Clip also keep it to one line.
    float letterSpacing = 0.0f;
    float lineSpacing = 1.25f;  ///< In font sizes.
    bool equalWidthDigits = false;

    float outlineWidth = 0.0f;
    Color outlineColor = Colors::Black;
    Color shadowColor = Colors::Clear;
    Vec2 shadowOffset{0.0f, -2.0f};
};

}  // namespace Engine
