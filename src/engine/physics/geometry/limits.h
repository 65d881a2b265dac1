#pragma once

#include <cmath>

#include "engine/core/bounds.h"

namespace Engine {

/// Whatever lies or reaches further from the origin, in metres, takes no part in the physics.
inline constexpr float WorldReach = 1e6f;

/// False for NaN.
inline bool IsWithin(const Vec3& vector, float limit) {
    return std::abs(vector.x) <= limit && std::abs(vector.y) <= limit && std::abs(vector.z) <= limit;
}

inline bool IsInWorld(const Vec3& point) {
    return IsWithin(point, WorldReach);
}

inline bool IsInWorld(const Bounds& bounds) {
    return IsInWorld(bounds.min) && IsInWorld(bounds.max);
}

}  // namespace Engine
