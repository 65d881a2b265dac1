#pragma once

#include <vector>

#include "engine/input/input_action.h"
#include "engine/scene/component.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

namespace Engine {
class Button;
}

namespace Corvane {

class PointerHandler;

/// Merges the input actions with the on-screen buttons, smooths them and drives the controller beside it.
class InputManager_ZDK : public Engine::Component {
public:
    /// Any of them may be left empty. Opposite buttons share one value, so the last press or release wins.
    struct MobileInput {
        static void Describe(Engine::Type<MobileInput>& type);

        Engine::Ref<Engine::Button> steerLeft;
        Engine::Ref<Engine::Button> steerRight;
        Engine::Ref<Engine::Button> accelerate;
        Engine::Ref<Engine::Button> decelerate;
        Engine::Ref<Engine::Button> handBrake;
    };

    static void Describe(Engine::Type<InputManager_ZDK>& type);

    /// These follow the controls even while the controller's gates are shut.
    float SteerInput() const { return steer; }
    float AccelerationInput() const { return acceleration; }
    float HandbrakeInput() const { return handbrake; }

    Engine::Ref<Corvane::HalvexVehicleController> HalvexVehicleController;
    Engine::ActionReference steerAction;
    Engine::ActionReference accelerateAction;
    Engine::ActionReference brakeAction;
    Engine::ActionReference handbrakeAction;
    MobileInput mobileInput;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void SetActionsEnabled(bool enabled) const;
    void Bind(Engine::Ref<Engine::Button> button, float InputManager_ZDK::*value, float pressedValue);
    float ThrottleFromActions() const;

    float steer = 0.0f;
    float acceleration = 0.0f;
    float handbrake = 0.0f;
    float mobileSteerInput = 0.0f;
    float mobileAccelerationInput = 0.0f;
    float mobileHandbrakeInput = 0.0f;
    std::vector<Engine::Ref<PointerHandler>> handlers;
};

}  // namespace Corvane
