#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Scales, then turns, then moves. Poses compose without shear: scales multiply axis by axis.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1.0f};

    Vec3 ToWorld(const Vec3& point) const { return position + rotation * (scale * point); }

    /// Along an axis of scale 0 the result is 0.
    Vec3 ToLocal(const Vec3& point) const;

    /// Where `child`, given in this pose's space, lies in the space around it.
    Pose operator*(const Pose& child) const;

    /// The inverse of composing: `*this * ToLocal(pose)` is `pose`.
    Pose ToLocal(const Pose& pose) const;

    Mat4 Matrix() const;

    bool operator==(const Pose&) const = default;
};

}  // namespace Engine
