/*
 * Turns the steering input into a yaw for each front wheel, with the inner wheel turned further
 * because it follows a tighter circle. Counter-steer is added to those angles if enabled, and the
 * speed curve scales the result last, correction included. Nothing here pushes the car; side
 * friction does that later in the step.
 */
#include <algorithm>
#include <cmath>

#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace Corvane {
namespace {

constexpr float CounterSteerLock = 70.0f;

void SetYaw(SceneObject& pivot, float degrees) {
    const Vec3 angles = ToEuler(pivot.LocalRotation());
    pivot.SetLocalRotation(FromEuler({angles.x, degrees, angles.z}));
}

}  // namespace

void HalvexVehicleController::AckermannSteering(float steer) {
    // MaxTurnAngle applies to the middle of the axle. With 30 degrees, a wheelBase of 2.6 and a
    // rearTrack of 1.6, the radius is 4.50, the inner angle 35.1 and the outer 26.1.
    const float turningRadius = wheelBase / std::tan(MaxTurnAngle / DegreesPerRadian);
    const auto angleFor = [&](float radius) {
        return steer == 0.0f ? 0.0f : std::atan(wheelBase / radius) * DegreesPerRadian * steer;
    };
    const float inner = angleFor(turningRadius - rearTrack / 2.0f);
    const float outer = angleFor(turningRadius + rearTrack / 2.0f);
    // Positive steer is to the right, which makes the left wheel the outer one.
    ackermennLeftAngle = steer > 0.0f ? outer : inner;
    ackermennRightAngle = steer > 0.0f ? inner : outer;

    const bool isSliding = localVehicleVelocity.z > 0.0f && std::abs(localVehicleVelocity.x) > 1.0f;
    if (AutoCounterSteer && isSliding) CounterSteer();

    const float share = turnCurve.Evaluate(localVehicleVelocity.z / MaxSpeed);
    SetYaw(*Wheels.at(0), ackermennLeftAngle * share);
    SetYaw(*Wheels.at(1), ackermennRightAngle * share);
}

void HalvexVehicleController::CounterSteer() {
    // Adding the forward direction keeps the angle small at low speed.
    const Vec3 forward = Object().Forward();
    const float slide = SignedAngle(forward, rb->Velocity() + forward, Object().Up());
    ackermennLeftAngle = std::clamp(ackermennLeftAngle + slide, -CounterSteerLock, CounterSteerLock);
    ackermennRightAngle = std::clamp(ackermennRightAngle + slide, -CounterSteerLock, CounterSteerLock);
}

}  // namespace Corvane
