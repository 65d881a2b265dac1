/*
 * Gives each wheel a sideways grip that works against its slide, and holds the car on gentle
 * slopes. Grip grows with the load and is shaped by two curves, then capped so that it cannot
 * overshoot. Because the forces act at the hard points along each wheel's own axes, steered front
 * wheels turn the car.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/game_time.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace Corvane {
namespace {

/// 0 when rolling straight, towards 1 when sliding sideways.
float SideSlip(const Vec3& localVelocity) {
    const float sideways = std::abs(localVelocity.x);
    // The floor of 0.1 keeps the division valid at rest. Moving 3 m/s sideways and 1 m/s forward
    // gives 0.75.
    return sideways / (sideways + std::max(std::abs(localVelocity.z), 0.1f));
}

/// No more than stops a quarter of the car's slide within the step, nor than the car's weight.
Vec3 Capped(const Vec3& friction, const Vec3& slide, float mass) {
    // For 1000 kg, a step of 0.02 s and gravity of -9.81, a slide of 0.4 m/s caps at 5000 N; at 2
    // m/s the weight, 9810 N, is the lower limit.
    const float cap =
        std::min(glm::length(slide) / Time::PhysicsStep * mass / 4.0f, -Physics::Gravity().y * mass);
    return glm::length(friction) > cap ? Normalized(friction) * cap : friction;
}

}  // namespace

void HalvexVehicleController::AddLateralFriction_2(const Vec3& hardPoint, const SceneObject& wheel,
                                                   const CastHit& hit, bool grounded, float factor,
                                                   float load, std::size_t index) {
    if (!grounded) return;

    const Vec3 velocity = wheel.ToLocalDirection(rb->PointVelocity(hardPoint));
    const Vec3 slide = wheel.Right() * velocity.x;
    // Stored even when perWheelSlide is off, because tireVisual reads it in the next step.
    slipCoeff.at(index) = SideSlip(velocity);

    const float slip = perWheelSlide ? slipCoeff[index] : SideSlip(localVehicleVelocity);
    const float grip = FrictionCoefficient * load * sideFrictionCurve.Evaluate(slip) *
                       forwardFrictionCurve.Evaluate(std::abs(velocity.z) / MaxSpeed);
    const Vec3 friction = Capped(-Normalized(slide) * grip, ProjectOnPlane(slide, hit.normal), rb->mass);
    rb->AddForceAt(friction * factor + SlopeHold(Object().Right()), hardPoint);

    // Without this condition a coasting car would never roll downhill. Each of the four calls adds
    // a quarter of the hold.
    const bool isParked = handbrakeInput > 0.0f || glm::length(localVehicleVelocity) < 0.1f;
    if (isParked) rb->AddForce(SlopeHold(Object().Forward()));
}

float HalvexVehicleController::GripFactor(std::size_t index) const {
    const bool isRear = index >= 2;
    return isRear && handbrakeInput > InputThreshold && driftAngle < maxDriftAngle ? driftFactor : 1.0f;
}

/// One wheel's share of the force that cancels gravity along `axis`.
Vec3 HalvexVehicleController::SlopeHold(const Vec3& axis) const {
    if (Tilt() > slopeSlideAngle) return {};
    // Facing straight up a 20 degree slope, a 1000 kg car gets about 839 N from each wheel, 3355 N
    // in all.
    return -Project(Axis::Up * (Physics::Gravity().y * rb->mass / 4.0f), axis);
}

}  // namespace Corvane
