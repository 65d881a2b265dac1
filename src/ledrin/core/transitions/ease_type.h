/*
 * Lists the easing shapes a tween can follow and gives their names as text, matched to the values
 * by position alone.
 */
#pragma once

#include <array>

namespace Ledrin::Core {

enum class EaseType {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    Custom,  ///< The caller's curve; linear without one.
};

constexpr auto EnumNames(EaseType) {
    // The position is the enumerator's value: EaseInOutQuad is 3, so its name is the fourth. An
    // ease added or moved above needs the same change here.
    return std::array{"Linear",          "EaseInQuad",     "EaseOutQuad",   "EaseInOutQuad", "EaseInCubic",
                      "EaseOutCubic",    "EaseInOutCubic", "EaseInSine",    "EaseOutSine",   "EaseInOutSine",
                      "EaseInBack",      "EaseOutBack",    "EaseInOutBack", "EaseInBounce",  "EaseOutBounce",
                      "EaseInOutBounce", "Custom"};
}

}  // namespace Ledrin::Core
