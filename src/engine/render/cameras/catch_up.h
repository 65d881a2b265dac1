#pragma once

#include <cmath>

namespace Engine {

/// The share of a difference that is made up in `seconds`, the same however they are cut into frames.
/// `damping` is the seconds in which about two thirds are made up; 0 makes up all at once.
inline float CatchUp(float damping, float seconds) {
    return damping > 0.0f ? 1.0f - std::exp(-seconds / damping) : 1.0f;
}

}  // namespace Engine
