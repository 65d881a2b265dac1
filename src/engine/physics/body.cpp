/*
 * Keeps a body's velocities and the loads added to it, and guards what goes in. Setters and loads
 * pass through Accepts, which turns away everything for a kinematic body as well as values that
 * are not finite or are too large. Velocities are also capped, while loads add up in `loads_`.
 * Enabling and disabling the component enters the body in the current Physics and takes it out
 * again.
 */
#include "engine/physics/body.h"

#include "engine/physics/geometry/limits.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// Small enough that its square is still a float.
constexpr float LargestValue = 1e15f;

// Shortens without turning: (600, 800, 0) has length 1000, so a limit of 500 gives (300, 400, 0).
Vec3 Capped(const Vec3& vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

}  // namespace

void Body::Describe(Type<Body>& type) {
    type.Field("mass", &Body::mass).Tooltip("In kilograms.");
    type.Field("inertiaScale", &Body::inertiaScale).Tooltip("Above 1 it is harder to turn than a solid box.");
    type.Field("angularDamping", &Body::angularDamping).Tooltip("How fast the spin dies away, per second.");
    type.Field("useGravity", &Body::useGravity);
    type.Field("isKinematic", &Body::isKinematic_).Tooltip("Stays where it is put.");
}

void Body::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (!kinematic) return;
    // Cleared here because the setters refuse a kinematic body. Switched back later, it starts at
    // rest and without old loads.
    velocity_ = angularVelocity_ = Vec3();
    loads_ = {};
}

void Body::SetVelocity(const Vec3& velocity) {
    if (Accepts(velocity)) velocity_ = Capped(velocity, HighestSpeed);
}

void Body::SetAngularVelocity(const Vec3& angularVelocity) {
    if (Accepts(angularVelocity)) angularVelocity_ = Capped(angularVelocity, HighestSpin);
}

// A spin of (0, 2, 0) at a lever of (1, 0, 0) adds (0, 0, -2) to the velocity of the centre of
// mass.
Vec3 Body::PointVelocity(const Vec3& point) const {
    return velocity_ + glm::cross(angularVelocity_, LeverTo(point));
}

void Body::SetCentreOfMass(const Vec3& localPoint) {
    if (!IsInWorld(localPoint)) return;
    // `velocity_` belongs to the centre of mass, so it must become the velocity of the new centre.
    // This has to happen before `centreOfMass_` changes, as the offset is measured from the old
    // one.
    SetVelocity(velocity_ + glm::cross(angularVelocity_, Object().Rotation() * (localPoint - centreOfMass_)));
    centreOfMass_ = localPoint;
}

void Body::AddForce(const Vec3& force) {
    if (Accepts(force)) loads_.force += force;
}

void Body::AddForceAt(const Vec3& force, const Vec3& point) {
    AddForce(force);
    // A force of (0, 10, 0) at a lever of (2, 0, 0) gives a torque of (0, 0, 20).
    AddTorque(glm::cross(LeverTo(point), force));
}

void Body::AddAcceleration(const Vec3& acceleration) {
    if (Accepts(acceleration)) loads_.acceleration += acceleration;
}

void Body::AddTorque(const Vec3& torque) {
    if (Accepts(torque)) loads_.torque += torque;
}

void Body::AddAngularAcceleration(const Vec3& acceleration) {
    if (Accepts(acceleration)) loads_.angularAcceleration += acceleration;
}

void Body::OnEnabled() {
    Physics::Current().Add(*this);
}

void Body::OnDisabled() {
    Physics::Current().Remove(*this);
}

bool Body::Accepts(const Vec3& vector) const {
    return !isKinematic_ && IsWithin(vector, LargestValue);
}

// The centre of mass is turned with the object but not scaled by it.
Vec3 Body::LeverTo(const Vec3& point) const {
    const Pose& pose = Object().WorldPose();
    return point - pose.position - pose.rotation * centreOfMass_;
}

}  // namespace Engine
