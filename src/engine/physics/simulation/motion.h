#pragma once

#include "engine/core/pose.h"

namespace Engine {

/// With the scale of `to`.
inline Pose Between(const Pose& from, const Pose& to, float share) {
    return {Blend(from.position, to.position, share), Blend(from.rotation, to.rotation, share), to.scale};
}

/// A body's state in the course of a step.
struct Motion {
    Pose pose;          ///< Of its object, without the scale.
    Vec3 centreOfMass;  ///< In its own axes.
    Vec3 velocity;
    Vec3 spin;
    float mass = 1.0f;
    Vec3 inertia{1.0f};  ///< About its own axes.

    Vec3 LeverTo(const Vec3& point) const { return point - pose.position - pose.rotation * centreOfMass; }

    /// Moves the centre of mass by `shift`, and turns the body about it.
    void Displace(const Vec3& shift, const Quat& newRotation) {
        pose.position += shift + (pose.rotation * centreOfMass - newRotation * centreOfMass);
        pose.rotation = newRotation;
    }

    void Coast(float seconds) {
        const Quat turn = AngleAxis(glm::length(spin) * seconds * DegreesPerRadian, spin);
        Displace(velocity * seconds, glm::normalize(turn * pose.rotation));
    }
};

}  // namespace Engine
