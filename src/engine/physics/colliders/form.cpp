/*
 * Answers where a form reaches in the world, treating a mesh as the box around it.
 */
#include "engine/physics/colliders/form.h"

namespace Engine {

Bounds Form::WorldBounds() const {
    const Pose box = Convex().pose;
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    // A box's reach on a world axis sums what its three axes contribute. Half sizes of 1, turned
    // 45 degrees about y, reach 1.41 along x.
    const Vec3 reach = kind == Kind::Sphere
                           ? box.scale
                           : glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * box.scale;
    return {box.position - reach, box.position + reach};
}

Vec3 Form::FurthestAlong(const Vec3& direction) const {
    if (kind == Kind::Sphere) return pose.position + direction * pose.scale.x;
    const Vec3 local = glm::conjugate(pose.rotation) * direction;
    const auto side = [](float along) { return along < 0.0f ? -1.0f : 1.0f; };
    return pose.ToWorld({side(local.x), side(local.y), side(local.z)});
}

Form Form::Convex() const {
    if (kind != Kind::Mesh) return *this;
    // Without a mesh the box shrinks to a point at the pose.
    const Bounds local = mesh ? mesh->bounds : Bounds{Vec3(), Vec3()};
    return {Kind::Box,
            {pose.ToWorld(local.Centre()), pose.rotation, glm::abs(pose.scale * local.Size()) * 0.5f}};
}

}  // namespace Engine
