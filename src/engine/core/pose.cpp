/*
 * Composes and inverts poses by handling position, rotation and scale separately. Going to local
 * space undoes ToWorld in reverse order: move back, turn back, then unscale.
 */
#include "engine/core/pose.h"

namespace Engine {
namespace {

Vec3 Unscale(const Vec3& vector, const Vec3& scale) {
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

Vec3 Pose::ToLocal(const Vec3& point) const {
    // The conjugate undoes the rotation only while the quaternion has unit length, so poses must
    // keep theirs normalised.
    return Unscale(glm::conjugate(rotation) * (point - position), scale);
}

Pose Pose::operator*(const Pose& child) const {
    return {ToWorld(child.position), rotation * child.rotation, scale * child.scale};
}

Pose Pose::ToLocal(const Pose& pose) const {
    return {ToLocal(pose.position), glm::conjugate(rotation) * pose.rotation, Unscale(pose.scale, scale)};
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace Engine
