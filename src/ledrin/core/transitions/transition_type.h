#pragma once

#include <array>

namespace Ledrin::Core {

enum class TransitionType {
    Default,  ///< Whatever the page manager is set to.
    Fade,
    SlideLeft,  ///< Slides are named for the way both pages move.
    SlideRight,
    SlideUp,
    SlideDown,
    Scale,
    Instant,
    Custom,  ///< A fade with the default settings.
};

constexpr auto EnumNames(TransitionType) {
    return std::array{"Default",   "Fade",  "SlideLeft", "SlideRight", "SlideUp",
                      "SlideDown", "Scale", "Instant",   "Custom"};
}

constexpr bool IsSlide(TransitionType type) {
    return type >= TransitionType::SlideLeft && type <= TransitionType::SlideDown;
}

}  // namespace Ledrin::Core
