#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Upright, in pixels from the bottom left of the display. It starts without limits.
struct ScreenRect {
    Vec2 min{-1e9f};
    Vec2 max{1e9f};

    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    ScreenRect Within(const ScreenRect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
};

}  // namespace Engine
