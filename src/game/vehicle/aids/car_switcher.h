#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Corvane {

/// Shows one car of a list at a time, starting with the first.
class CarSwitcher : public Engine::Component {
public:
    static void Describe(Engine::Type<CarSwitcher>& type);

    /// Warns and changes nothing when there is no such car.
    void SwitchToCar(int newIndex);
    void NextCar();

    std::vector<Engine::Ref<Engine::SceneObject>> cars;
    int currentCarIndex = 0;

private:
    void OnFirstFrame() override;

    /// Empty for an index outside the list.
    Engine::Ref<Engine::SceneObject> CarAt(int index) const;
};

}  // namespace Corvane
