/*
 * Describes a sphere, placed by the object's pose, as a Form for the physics.
 */
#pragma once

#include <algorithm>

#include "engine/physics/colliders/collider.h"

namespace Engine {

/// Stays round on a stretched object: the largest scale counts.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type) {
        type.Inherits<Collider>();
        type.Field("centre", &SphereCollider::centre);
        type.Field("radius", &SphereCollider::radius);
    }

    Vec3 centre;
    float radius = 0.5f;

    Form WorldForm() const override {
        const Pose& pose = Object().WorldPose();
        // Radius 0.5 at scale (1, -3, 2) gives 0.5, 1.5 and 1, so 1.5 counts. It fills the whole
        // scale, because a Form's sphere has equal half sizes.
        const Vec3 radii = glm::abs(pose.scale * radius);
        return {Form::Kind::Sphere,
                {pose.ToWorld(centre), pose.rotation, Vec3(std::max({radii.x, radii.y, radii.z}))}};
    }
};

}  // namespace Engine
