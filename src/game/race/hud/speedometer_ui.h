#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Corvane {

class HalvexVehicleController;

/// Shows how fast the car moves along its own length, either way.
class SpeedometerUI : public Engine::Component {
public:
    enum class SpeedUnit { KMH, MPH, MS };
    friend constexpr auto EnumNames(SpeedUnit) { return std::array{"KMH", "MPH", "MS"}; }

    static void Describe(Engine::Type<SpeedometerUI>& type);

    void SetSpeedUnit(SpeedUnit unit);

    /// As last shown, in the chosen unit.
    float GetCurrentSpeed() const { return displayedSpeed; }

    Engine::Ref<HalvexVehicleController> vehicleController;
    Engine::Ref<Engine::Label> speedText;
    SpeedUnit speedUnit = SpeedUnit::KMH;
    int decimalPlaces = 0;
    bool smoothSpeed = true;
    float smoothFactor = 0.1f;  ///< The share of the gap that is closed in each frame.
    std::string displayFormat = DefaultFormat;

private:
    static constexpr const char* DefaultFormat = "{0} km/h";
    static constexpr float MS_TO_KMH = 3.6f;
    static constexpr float MS_TO_MPH = 2.23694f;

    void OnFirstFrame() override;
    void OnFrame() override;

    void RefreshFormats();
    float ConvertSpeed(float speedInMS) const;

    float displayedSpeed = 0.0f;
    std::string cachedFormat;
};

}  // namespace Corvane
