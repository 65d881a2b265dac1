#pragma once

#include <array>

#include "engine/core/bounds.h"

namespace Engine {

/// The space that a matrix brings into view.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May say yes to a box just off a corner. Says no to one that is not a number.
    bool Touches(const Bounds& box) const {
        const Vec4 centre(box.Centre(), 1.0f);
        const Vec3 reach = box.Size() * 0.5f;
        for (const Vec4& plane : planes_) {
            if (!(glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0.0f)) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;  ///< They face inwards.
};

/// The axis-aligned box around `box` once it is transformed.
inline Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    const Vec3 centre = matrix * Vec4(box.Centre(), 1.0f);
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (box.Size()[axis] * 0.5f);
    return {centre - reach, centre + reach};
}

}  // namespace Engine
