/*
 * Grows a box to fit points and tests two boxes for overlap.
 */
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace Engine {

/// An axis-aligned box. It starts empty.
struct Bounds {
    // Starts inverted, so that the first point included replaces both corners and no special case
    // is needed.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    // Boxes that merely touch count as overlapping.
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z &&  //
               other.min.x <= max.x && other.min.y <= max.y && other.min.z <= max.z;
    }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace Engine
