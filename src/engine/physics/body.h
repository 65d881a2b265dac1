#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Lets the physics move its object. Its form is that of the colliders on the object and below it.
///
/// Placing the object teleports the body: it keeps its velocities and passes nothing on the way.
/// Bodies stop each other but do not push: each meets the others as it meets scenery.
/// Vectors are in world space unless said otherwise. One that is not finite is ignored.
class Body : public Component {
public:
    static constexpr float HighestSpeed = 500.0f;  ///< m/s.
    static constexpr float HighestSpin = 30.0f;    ///< Radians a second.

    static void Describe(Type<Body>& type);

    float mass = 1.0f;             ///< Kilograms.
    float inertiaScale = 1.0f;     ///< Times the inertia of a solid box around the colliders.
    float angularDamping = 0.05f;  ///< The share of the spin that is lost, as a rate per second.
    bool useGravity = true;

    /// A kinematic body stays where it is put. It has no velocity, ignores forces and velocity
    /// changes, and is not reported to the triggers that it is put into.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    /// Of the centre of mass, in m/s.
    const Vec3& Velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity);

    /// In radians a second.
    const Vec3& AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vec3& angularVelocity);

    Vec3 PointVelocity(const Vec3& point) const;

    /// In the object's own axes; it starts at the origin. Moving it disturbs no point's motion.
    const Vec3& CentreOfMass() const { return centreOfMass_; }
    void SetCentreOfMass(const Vec3& localPoint);

    // Each of these acts through the next physics step.
    void AddForce(const Vec3& force);
    void AddForceAt(const Vec3& force, const Vec3& point);
    void AddAcceleration(const Vec3& acceleration);
    void AddTorque(const Vec3& torque);
    /// In radians per second squared, whatever the inertia.
    void AddAngularAcceleration(const Vec3& acceleration);

private:
    friend class Mover;

    /// What has been added since the last step.
    struct Loads {
        Vec3 force;
        Vec3 acceleration;
        Vec3 torque;
        Vec3 angularAcceleration;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool Accepts(const Vec3& vector) const;
    Vec3 LeverTo(const Vec3& point) const;

    bool isKinematic_ = false;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 centreOfMass_;
    Loads loads_;
};

}  // namespace Engine
