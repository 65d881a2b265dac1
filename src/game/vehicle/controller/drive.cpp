/*
 * Changes the car's speed along its forward axis by writing the body's velocity, one physics step
 * at a time. Throttle works through curves over speed and tilt, while coasting and the handbrake
 * share one routine that always works against the motion. The acceleration curve can also be
 * rebuilt from the gear speeds.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/gears/gear_system.h"

using namespace Engine;

namespace Corvane {

void HalvexVehicleController::AddAcceleration(float throttle) {
    if (handbrakeInput >= InputThreshold) return;

    const float drive = InclineAccelerationCurve.Evaluate(Tilt() / 180.0f) * throttle;
    const float speed = localVehicleVelocity.z;
    const float speedShare = std::abs(speed / MaxSpeed);
    // Throttle against the motion skips AccelerationCurve and grows with speed: at 100 m/s with a
    // MaxSpeed of 200 it acts with 1.5 times Acceleration.
    const bool isBraking = (drive > 0.0f && speed < 0.0f) || (drive < 0.0f && speed > 0.0f);
    const float change = isBraking
                             ? drive * Acceleration * (1.0f + speedShare) * Time::PhysicsStep
                             : AccelerationCurve.Evaluate(speedShare) *
                                   glm::clamp(Acceleration * drive * Time::PhysicsStep, -MaxSpeed, MaxSpeed);
    rb->SetVelocity(rb->Velocity() + Object().Forward() * change);
}

void HalvexVehicleController::AddRollingResistance() {
    if (!GearSystem->isShiftingGear && accelerationInput == 0.0f) SlowDown(RollingResistance);
}

void HalvexVehicleController::brakeLogic(float brakeInput) {
    SlowDown(brakeAcceleration * brakeInput);
}

void HalvexVehicleController::SlowDown(float deceleration) {
    const Vec3 forward = Object().Forward();
    const float speed = glm::dot(rb->Velocity(), forward);
    // Fading out below 1 m/s brings the car to rest instead of rocking it to and fro.
    const float fade = std::min(std::abs(speed), 1.0f);
    const float loss = glm::clamp(deceleration * Time::PhysicsStep * fade, -MaxSpeed, MaxSpeed);
    rb->SetVelocity(rb->Velocity() + forward * (speed > 0.0f ? -loss : loss));
}

// Looks the gears up itself instead of using the member that OnCreated fills, so it does not
// depend on set-up having run.
void HalvexVehicleController::AdjustAccelerationCurveByGears() {
    const Ref<Corvane::GearSystem> gears = Object().Get<Corvane::GearSystem>();
    if (!gears || !(MaxSpeed > 0.0f)) {
        return Log::Error("{} needs a GearSystem beside it and a MaxSpeed above 0", DebugName());
    }

    std::vector<Curve::Key> keys;
    for (const int speed : gears->gearSpeeds) {
        // The count of keys so far is the gear's index. Gear speeds 40, 80, 120 and 160 with a
        // MaxSpeed of 200 give keys at 0.2, 0.4, 0.6 and 0.8 with heights 1, 0.75, 0.5 and 0.25.
        const float share = static_cast<float>(keys.size()) / static_cast<float>(gears->gearSpeeds.size());
        keys.push_back({static_cast<float>(speed) / MaxSpeed, 1.0f - share});
    }
    AccelerationCurve = Curve::Smooth(std::move(keys));
}

}  // namespace Corvane
