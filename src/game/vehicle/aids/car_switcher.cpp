/*
 * Shows one car of the list and hides the one before it, with currentCarIndex as the record of
 * which is current. The first frame hides the cars from index 1 on. NextCar works out an index and
 * leaves the change to SwitchToCar, which looks up both cars through CarAt.
 */
#include "game/vehicle/aids/car_switcher.h"

#include "engine/core/log.h"

using namespace Engine;

namespace Corvane {

void CarSwitcher::Describe(Type<CarSwitcher>& type) {
    type.Field("cars", &CarSwitcher::cars);
    type.Field("currentCarIndex", &CarSwitcher::currentCarIndex);
    type.Callable("SwitchToCar", &CarSwitcher::SwitchToCar);
    type.Callable("NextCar", &CarSwitcher::NextCar);
}

void CarSwitcher::OnFirstFrame() {
    for (std::size_t i = 1; i < cars.size(); ++i) {
        if (cars[i]) cars[i]->SetActive(false);
    }
}

void CarSwitcher::SwitchToCar(int newIndex) {
    const Ref<SceneObject> next = CarAt(newIndex);
    if (!next) return Log::Warning("CarSwitcher: there is no car at index {}", newIndex);
    // Hiding comes before showing, so switching to the current car leaves it visible.
    if (const Ref<SceneObject> current = CarAt(currentCarIndex)) current->SetActive(false);
    next->SetActive(true);
    currentCarIndex = newIndex;
}

void CarSwitcher::NextCar() {
    if (cars.empty()) return Log::Warning("CarSwitcher: the list of cars is empty");
    // Wraps at the end: with 3 cars, index 2 gives 3 % 3 = 0. The 64-bit sum cannot overflow, even
    // at the largest int.
    SwitchToCar(static_cast<int>((currentCarIndex + std::int64_t{1}) % std::ssize(cars)));
}

Ref<SceneObject> CarSwitcher::CarAt(int index) const {
    return index >= 0 && index < std::ssize(cars) ? cars[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Corvane
