/*
 * Shows the car's speed in the chosen unit, optionally smoothed. RefreshFormats prepares the text
 * pattern ahead of time, on the first frame and on a change of unit, so that OnFrame only has to
 * read, convert, blend and print.
 */
#include "game/race/hud/speedometer_ui.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace Corvane {
namespace {

// Goes on searching behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the search would match everywhere.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void SpeedometerUI::Describe(Type<SpeedometerUI>& type) {
    type.Heading("References");
    type.Field("vehicleController", &SpeedometerUI::vehicleController);
    type.Field("speedText", &SpeedometerUI::speedText);
    type.Heading("Settings");
    type.Field("speedUnit", &SpeedometerUI::speedUnit);
    type.Field("decimalPlaces", &SpeedometerUI::decimalPlaces).Range(0, 2);
    type.Field("smoothSpeed", &SpeedometerUI::smoothSpeed);
    type.Field("smoothFactor", &SpeedometerUI::smoothFactor).Range(0.01f, 0.5f);
    type.Heading("Display Format");
    type.Field("displayFormat", &SpeedometerUI::displayFormat);
    type.Callable("SetSpeedUnit", &SpeedometerUI::SetSpeedUnit);
}

void SpeedometerUI::OnFirstFrame() {
    if (!vehicleController) vehicleController = World::Find<HalvexVehicleController>();
    if (!vehicleController)
        Log::Error("SpeedometerUI: No HalvexVehicleController found! Please assign it in the inspector.");
    if (!speedText) speedText = Object().Get<Label>();
    if (!speedText) Log::Error("SpeedometerUI: No Label component found! Please assign one in the editor.");
    // OnFrame prints with cachedFormat, which is empty until this has run.
    RefreshFormats();
}

void SpeedometerUI::SetSpeedUnit(SpeedUnit unit) {
    speedUnit = unit;
    RefreshFormats();
}

void SpeedometerUI::RefreshFormats() {
    if (displayFormat == DefaultFormat) {
        if (speedUnit == SpeedUnit::MPH) displayFormat = "{0} mph";
        if (speedUnit == SpeedUnit::MS) displayFormat = "{0} m/s";
    }
    // Puts the number of decimals into the placeholder: with 2 decimals, "{0} km/h" becomes "{0:2}
    // km/h". A change to displayFormat or decimalPlaces shows only after the next refresh.
    cachedFormat = ReplaceAll(displayFormat, "{0}", FormatText("{{0:{0}}}", {decimalPlaces}));
}

void SpeedometerUI::OnFrame() {
    if (!vehicleController || !speedText) return;
    // The sign is dropped, so reversing at 5 m/s reads the same as driving forward at 5 m/s.
    const float speed = ConvertSpeed(std::abs(vehicleController->localVehicleVelocity.z));
    // At a factor of 0.1, a jump from 0 to 100 shows 10, then 19, then 27.1. The step is taken per
    // frame, so a higher frame rate catches up sooner.
    displayedSpeed = smoothSpeed ? Blend(displayedSpeed, speed, smoothFactor) : speed;
    speedText->SetText(cachedFormat, displayedSpeed);
}

float SpeedometerUI::ConvertSpeed(float speedInMS) const {
    switch (speedUnit) {
        case SpeedUnit::MPH: return speedInMS * MS_TO_MPH;
        case SpeedUnit::MS: return speedInMS;
        // KMH lands here: 10 m/s gives 36.
        default: return speedInMS * MS_TO_KMH;
    }
}

}  // namespace Corvane
