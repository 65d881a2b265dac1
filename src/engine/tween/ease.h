#pragma once

#include <array>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutElastic,
};

constexpr auto EnumNames(Ease) {
    return std::array{"Linear",     "InQuad",   "OutQuad",   "InOutQuad",   "InCubic",   "OutCubic",
                      "InOutCubic", "InSine",   "OutSine",   "InOutSine",   "InBack",    "OutBack",
                      "InOutBack",  "InBounce", "OutBounce", "InOutBounce", "OutElastic"};
}

/// Exactly 0 at progress 0 and 1 at 1. In between, the back and elastic eases go beyond both.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
