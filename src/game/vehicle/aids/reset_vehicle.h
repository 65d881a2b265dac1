#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// The R key lifts the car and sets it upright, facing world forward, at the speed it had.
class ResetVehicle : public Engine::Component {
public:
    static void Describe(Engine::Type<ResetVehicle>& type);

    void Quit();
    void ResetScene();

private:
    void OnFrame() override;

    void resetVehicle();
};

}  // namespace Corvane
