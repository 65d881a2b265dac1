/*
 * Derives a gear from the car's speed each frame and performs a gear change when it differs from
 * the last one reported. SetCurrentGearProperty records the gear and, if the car is pulling
 * forward, raises OnGearChange, plays the shift sound and starts ShiftPause, which holds the
 * controller's CanAccelerate off for 0.3 seconds. AudioSystem reads the speed, gear and thresholds
 * kept here to choose its pitch.
 */
#include "game/vehicle/gears/gear_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/gears/audio_system.h"

using namespace Engine;

namespace Corvane {

void GearSystem::Describe(Type<GearSystem>& type) {
    type.Field("VehicleSpeed", &GearSystem::VehicleSpeed);
    type.Field("currentGear", &GearSystem::currentGear);
    type.Field("gearSpeeds", &GearSystem::gearSpeeds).Required();
    type.Field("AudioSystem", &GearSystem::AudioSystem).Required();
    type.Field("isShiftingGear", &GearSystem::isShiftingGear);
    type.Command("Auto Adjust GearSpeeds", &GearSystem::AutoAdjustGearSpeeds);
}

void GearSystem::OnFirstFrame() {
    // currentGearTemp starts at 0, so the first frame reports a gear even if the car stands still.
    currentGear = 1;
    vehicleController = Object().Get<HalvexVehicleController>();
    if (!vehicleController) SwitchOffWithError("its object has no HalvexVehicleController");
}

void GearSystem::OnFrame() {
    const Vec3& velocity = vehicleController->localVehicleVelocity;
    VehicleSpeed = glm::length(
        vehicleController->vehicleIsGrounded ? velocity : ProjectOnPlane(velocity, Object().Up()));

    const auto isExceeded = [this](int threshold) { return VehicleSpeed > static_cast<float>(threshold); };
    // The position of the first threshold not exceeded equals the number exceeded, provided that
    // the list rises: a speed of 100 against 40, 80 and 120 gives 2.
    const auto exceeded = std::ranges::find_if_not(gearSpeeds, isExceeded) - gearSpeeds.begin();
    if (exceeded > 0) currentGear = static_cast<int>(exceeded);
    if (currentGearTemp != currentGear) SetCurrentGearProperty(currentGear);
}

void GearSystem::OnDisabled() {
    // Hiding the car ends the pause's routine, which would leave the throttle cut for good.
    if (isShiftingGear && vehicleController && !Object().IsActiveInScene()) SetShifting(false);
}

void GearSystem::SetCurrentGearProperty(int gear) {
    currentGearTemp = gear;
    const Ref<AudioSource> gearSound = AudioSystem->GearSound;
    // While the shift sound still plays, a further change is recorded but raises no event and
    // starts no second pause.
    if (IsPullingForward() && gearSound && !gearSound->IsPlaying()) {
        vehicleController->VehicleEvents.OnGearChange.Raise();
        gearSound->Play();
        StartRoutine(ShiftPause());
    }
    if (AudioSystem->engineSound) AudioSystem->engineSound->volume = 0.5f;
}

bool GearSystem::IsPullingForward() const {
    const HalvexVehicleController& car = *vehicleController;
    return car.accelerationInput > 0.0f && car.localVehicleVelocity.z > 0.0f && car.vehicleIsGrounded;
}

Routine GearSystem::ShiftPause() {
    SetShifting(true);
    co_await GameSeconds(0.3f);
    SetShifting(false);
}

// Keeps the flag and the throttle gate opposite, so OnDisabled can tell from the flag alone that
// the gate needs opening.
void GearSystem::SetShifting(bool shifting) {
    isShiftingGear = shifting;
    vehicleController->CanAccelerate = !shifting;
}

void GearSystem::AutoAdjustGearSpeeds() {
    // Looked up afresh, because vehicleController stays empty until the first frame and this
    // command may run before it.
    const Ref<HalvexVehicleController> car = Object().Get<HalvexVehicleController>();
    if (gearSpeeds.empty()) return Log::Warning("No gears defined!");
    if (!car) return Log::Error("{} needs a HalvexVehicleController beside it", DebugName());

    const float top = car->MaxSpeed * 0.95f;
    // One gear has no steps between gears, and the ratio below would divide by 0.
    if (gearSpeeds.size() == 1) {
        gearSpeeds[0] = RoundToInt(top);
        return;
    }
    const float bottom = car->MaxSpeed * 0.15f;
    // Each threshold is the one before times this ratio. With a MaxSpeed of 200 and five gears,
    // bottom is 30, top is 190 and the ratio about 1.586, which gives 30, 48, 75, 120 and 190.
    const float ratio = std::pow(top / bottom, 1.0f / static_cast<float>(gearSpeeds.size() - 1));
    for (std::size_t i = 0; i < gearSpeeds.size(); ++i) {
        gearSpeeds[i] = RoundToInt(bottom * std::pow(ratio, static_cast<float>(i)));
    }
}

}  // namespace Corvane
