/*
 * Steers the engine loop's pitch and volume once a frame from the throttle, ground contact, speed
 * and gear. OnFrame either glides the pitch towards what PitchForSpeed gives or lets RevFreely
 * climb towards maxPitch, and both go through MovePitch, which limits the rate. GearSystem
 * supplies the gear, thresholds and speed; at a gear change it also knocks the volume back to 0.5,
 * from where OnFrame raises it again.
 */
#include "game/vehicle/gears/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_time.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/gears/gear_system.h"

using namespace Engine;

namespace Corvane {

void AudioSystem::Describe(Type<AudioSystem>& type) {
    type.Field("engineSound", &AudioSystem::engineSound).Required();
    type.Field("GearSound", &AudioSystem::GearSound).Required();
    type.Field("minPitch", &AudioSystem::minPitch).Range(0, 1);
    type.Field("maxPitch", &AudioSystem::maxPitch).Range(1, 3);
}

void AudioSystem::OnFirstFrame() {
    gearSystem = Object().Get<GearSystem>();
    HalvexVehicleController = Object().Get<Corvane::HalvexVehicleController>();
    engineSound->pitch = minPitch;
    if (!gearSystem || !HalvexVehicleController) {
        SwitchOffWithError("its object needs a GearSystem and a HalvexVehicleController");
    }
}

void AudioSystem::OnFrame() {
    const Corvane::HalvexVehicleController& car = *HalvexVehicleController;
    const bool onThrottle = car.IsEnabled() && std::abs(car.accelerationInput) > 0.1f;
    // At 1 per second, the rise from 0.5 to full volume takes half a second.
    engineSound->volume = MoveTowards(engineSound->volume, onThrottle ? 1.0f : 0.5f, Time::Delta());

    if (!car.IsEnabled()) {
        // Its readings stand still, which would leave a parked car howling at its last speed.
        MovePitch(minPitch, 1.0f);
    } else if (car.vehicleIsGrounded) {
        const bool isRevving =
            onThrottle && glm::length(car.localVehicleVelocity) < 5.0f && std::abs(car.handbrakeInput) > 0.1f;
        isRevving ? RevFreely(true) : MovePitch(PitchForSpeed(), 2.0f);
    } else {
        onThrottle ? RevFreely(gearSystem->currentGear <= 1) : MovePitch(PitchForSpeed(), 1.0f);
    }
}

float AudioSystem::PitchForSpeed() const {
    const std::vector<int>& speeds = gearSystem->gearSpeeds;
    // The gear counts the thresholds exceeded, so as an index it finds the next one. With 40, 80
    // and 120, a speed of 60 is gear 1 and gives 60 / 80 = 0.75 of the pitch range. Past the last
    // threshold MaxSpeed ends the band.
    const auto gear = static_cast<std::size_t>(std::max(gearSystem->currentGear, 0));
    const float bandTop =
        gear < speeds.size() ? static_cast<float>(speeds[gear]) : HalvexVehicleController->MaxSpeed;
    return Blend(minPitch, maxPitch, std::abs(gearSystem->VehicleSpeed) / bandTop);
}

void AudioSystem::MovePitch(float target, float perSecond) {
    engineSound->pitch = MoveTowards(engineSound->pitch, target, perSecond * Time::Delta());
}

void AudioSystem::RevFreely(bool isLimited) {
    MovePitch(maxPitch, 1.0f);
    // The limiter's stutter: with a maxPitch of 2, a pitch above 1.95 drops by 0.2 and has to
    // climb again.
    if (isLimited && engineSound->pitch > maxPitch - 0.05f) engineSound->pitch -= 0.2f;
}

}  // namespace Corvane
