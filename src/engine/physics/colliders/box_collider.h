/*
 * Describes a box, placed by the object's pose, as a Form for the physics.
 */
#pragma once

#include "engine/physics/colliders/collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type) {
        type.Inherits<Collider>();
        type.Field("centre", &BoxCollider::centre);
        type.Field("size", &BoxCollider::size);
    }

    Vec3 centre;
    Vec3 size{1.0f};

    Form WorldForm() const override {
        const Pose& pose = Object().WorldPose();
        // A Form's box reaches from -1 to 1, hence the half. The absolute value keeps extents
        // positive on mirrored objects: size 1 at scale -2 gives 1.
        return {Form::Kind::Box, {pose.ToWorld(centre), pose.rotation, glm::abs(pose.scale * size) * 0.5f}};
    }
};

}  // namespace Engine
