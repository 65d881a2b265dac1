#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routines/routine.h"

namespace Corvane {

class AudioSystem;
class HalvexVehicleController;

/// Gears that follow the speed. They are for the ear and the eye: their one effect on the drive is a short
/// cut of the throttle at each change.
class GearSystem : public Engine::Component {
public:
    static void Describe(Engine::Type<GearSystem>& type);

    /// The gear last reported. Setting it performs a gear change.
    int CurrentGearProperty() const { return currentGearTemp; }
    void SetCurrentGearProperty(int gear);

    /// Spreads the thresholds, in equal ratios, over the controller's MaxSpeed.
    void AutoAdjustGearSpeeds();

    float VehicleSpeed = 0.0f;  ///< m/s.
    int currentGear = 1;
    /// Rising, in m/s. The gear is the number of them exceeded; below the first it stays as it was.
    std::vector<int> gearSpeeds{40, 80, 120, 160, 220};
    Engine::Ref<Corvane::AudioSystem> AudioSystem;
    bool isShiftingGear = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    bool IsPullingForward() const;
    Engine::Routine ShiftPause();
    void SetShifting(bool shifting);

    Engine::Ref<HalvexVehicleController> vehicleController;
    int currentGearTemp = 0;
};

}  // namespace Corvane
