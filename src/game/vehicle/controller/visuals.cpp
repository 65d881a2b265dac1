/*
 * Moves and spins the visible wheels and leans the body; no force comes from here. The wheel's
 * spin also yields its forward slip, which is averaged with the side slip into the skid amount
 * that StepWheel passes on. Wheel heights rely on the cast made just before in the same step.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/game_time.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace Corvane {
namespace {

/// Also drops whatever else has moved the mesh off its axle.
void TurnOnAxle(SceneObject& mesh, float degrees) {
    const Quat turned = AngleAxis(degrees, Axis::Right) * mesh.LocalRotation();
    // Keeping only w and x leaves a pure turn about the axle.
    mesh.SetLocalPose({Vec3{}, glm::normalize(Quat(turned.w, turned.x, 0.0f, 0.0f)), mesh.LocalScale()});
}

}  // namespace

void HalvexVehicleController::tireVisual(SceneObject& wheel, const SceneObject& hardPoint, float hitDistance,
                                         bool grounded, std::size_t index) {
    wheel.SetLocalPosition(WheelPosition(wheel, hardPoint, hitDistance, grounded, index));
    forwardSlip[index] = SpinWheel(wheel, hardPoint);

    const float slip = (forwardSlip[index] + slipCoeff[index]) / 2.0f;
    // Moves by at most 0.05 a step, so going from 0 to 1 takes about 20 steps, but leaving the
    // ground clears it at once.
    skidTotal[index] = grounded ? MoveTowards(skidTotal[index], slip, 0.05f) : 0.0f;
}

Vec3 HalvexVehicleController::WheelPosition(const SceneObject& wheel, const SceneObject& hardPoint,
                                            float hitDistance, bool grounded, std::size_t index) const {
    const Vec3& mount = hardPoint.LocalPosition();
    const Vec3 current{mount.x, wheel.LocalPosition().y, mount.z};
    // Hanging wheels ease 5% of the way to full droop each step; only the height lags, since x and
    // z come from the mount.
    if (!grounded) return Blend(current, mount + Axis::Up * (wheelRadius - MaxSpringDistance), 0.05f);

    const Vec3 contact = mount + Axis::Up * (wheelRadius - hitDistance);
    // A well-loaded wheel follows the road at once, while a lightly loaded one eases towards it.
    Vec3 position = offset_Prev[index] > 0.3f ? contact : Blend(current, contact, 0.1f);
    position.y = std::min(position.y, mount.y + wheelRadius + maxWheelTravel - MaxSpringDistance);
    return position;
}

float HalvexVehicleController::SpinWheel(const SceneObject& wheel, const SceneObject& hardPoint) const {
    const auto degreesAt = [this](float speed) {
        return Time::PhysicsStep * (speed / wheelRadius) * DegreesPerRadian;
    };
    const float speed = glm::dot(rb->PointVelocity(hardPoint.Position()), wheel.Forward());
    const float rolling = degreesAt(speed);
    // Uses MaxSpeed, which set-up has checked to be above 0, so the division for the slip is
    // valid.
    const float driven = degreesAt(speed >= 0.0f ? MaxSpeed : -MaxSpeed);

    const bool isLocked = handbrakeInput > InputThreshold;
    const bool isDriven = !isLocked && std::abs(accelerationInput) > InputThreshold;
    const float applied = isLocked ? 0.0f : isDriven ? driven : rolling;
    // Halving changes only the visible spin. The slip uses the full value: at 50 m/s with a
    // MaxSpeed of 200, throttle gives 0.75 and a locked wheel 0.25.
    TurnOnAxle(wheel.Child(0), isDriven ? applied / 2.0f : applied);
    return Clamp01(std::abs((applied - rolling) / driven));
}

void HalvexVehicleController::bodyAnimation() {
    const Vec3 change = (rb->Velocity() - lastVelocity) / Time::PhysicsStep;
    const Vec3 acceleration = Object().ToLocalDirection(ProjectOnPlane(change, Object().Up()));
    // Updated only on grounded steps, so the first step after a flight sees the whole flight's
    // change at once; the clamps below bound the lean.
    lastVelocity = rb->Velocity();

    // Accelerating forward at 20 m/s² gives a pitch of -2 degrees; at 40 the default limit holds
    // it at -3.
    const float pitch = glm::clamp(acceleration.z / -10.0f, -forwardBodyTilt, forwardBodyTilt);
    const float roll = glm::clamp(acceleration.x / 5.0f, -sidewaysBodyTilt, sidewaysBodyTilt);
    VehicleBody->SetLocalRotation(Blend(VehicleBody->LocalRotation(), FromEuler({pitch, 0.0f, roll}), 0.1f));
}

}  // namespace Corvane
