/*
 * Turns the input actions and the on-screen buttons into one steer, throttle and handbrake value a
 * frame and passes them to the controller. While the component is enabled, each assigned button
 * carries a PointerHandler whose callbacks write the mobile values. OnFrame adds the steer and
 * throttle ones to the actions' values, clamps the sums and smooths them, while the handbrake
 * takes the stronger source as it is.
 */
#include "game/vehicle/input/input_manager_zdk.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/vehicle/input/pointer_handler.h"

using namespace Engine;

namespace Corvane {
namespace {

// Shares of the remaining difference per second.
constexpr float PressRate = 15.0f;
constexpr float CentringRate = 25.0f;

float ValueOf(const ActionReference& reference) {
    // A reference with no action reads as 0, so the on-screen buttons still work without it.
    const Ref<InputAction> action = reference.Action();
    return action ? action->Value() : 0.0f;
}

}  // namespace

void InputManager_ZDK::MobileInput::Describe(Type<MobileInput>& type) {
    type.Field("steerLeft", &MobileInput::steerLeft);
    type.Field("steerRight", &MobileInput::steerRight);
    type.Field("accelerate", &MobileInput::accelerate);
    type.Field("decelerate", &MobileInput::decelerate);
    type.Field("handBrake", &MobileInput::handBrake);
}

void InputManager_ZDK::Describe(Type<InputManager_ZDK>& type) {
    type.Field("HalvexVehicleController", &InputManager_ZDK::HalvexVehicleController);
    type.Heading("Input Action References");
    type.Field("steerAction", &InputManager_ZDK::steerAction);
    type.Field("accelerateAction", &InputManager_ZDK::accelerateAction);
    type.Field("brakeAction", &InputManager_ZDK::brakeAction);
    type.Field("handbrakeAction", &InputManager_ZDK::handbrakeAction);
    type.Field("mobileInput", &InputManager_ZDK::mobileInput);
}

void InputManager_ZDK::OnCreated() {
    HalvexVehicleController = Object().Get<Corvane::HalvexVehicleController>();
    if (!HalvexVehicleController) SwitchOffWithError("its object has no HalvexVehicleController");
}

void InputManager_ZDK::OnEnabled() {
    SetActionsEnabled(true);
    Bind(mobileInput.steerLeft, &InputManager_ZDK::mobileSteerInput, -1.0f);
    Bind(mobileInput.steerRight, &InputManager_ZDK::mobileSteerInput, 1.0f);
    Bind(mobileInput.accelerate, &InputManager_ZDK::mobileAccelerationInput, 1.0f);
    Bind(mobileInput.decelerate, &InputManager_ZDK::mobileAccelerationInput, -1.0f);
    Bind(mobileInput.handBrake, &InputManager_ZDK::mobileHandbrakeInput, 1.0f);
}

void InputManager_ZDK::OnDisabled() {
    SetActionsEnabled(false);
    // Cars share their actions, and hiding a spare one must not take the controls from the one in use.
    for (const Ref<InputManager_ZDK>& other : World::FindAll<InputManager_ZDK>()) {
        if (other->IsRunning()) other->SetActionsEnabled(true);
    }

    // Emptying the member first leaves a clean list for the next OnEnabled to fill.
    for (const Ref<PointerHandler>& handler : std::exchange(handlers, {})) {
        // A handler may already have gone together with its button.
        if (!handler) continue;
        if (const Ref<Button> button = handler->Object().Get<Button>()) button->onClick.Clear();
        handler->Destroy();
    }
}

void InputManager_ZDK::OnFrame() {
    // A key and a button pressed the same way still give 1, and opposite ones cancel out to 0.
    const float steerTarget = std::clamp(ValueOf(steerAction) + mobileSteerInput, -1.0f, 1.0f);
    const float throttleTarget = std::clamp(ThrottleFromActions() + mobileAccelerationInput, -1.0f, 1.0f);

    // Rolling resistance waits for a throttle of exactly 0, which blending would never reach.
    const bool onThrottle = std::abs(throttleTarget) > 0.0f;
    // At 60 frames a second the share is 15 / 60 = 0.25, so a full press gives 0.25, then about
    // 0.44, then 0.58. Letting go skips the blend and drops to 0 at once.
    acceleration = onThrottle ? Blend(acceleration, throttleTarget, PressRate * Time::Delta()) : 0.0f;
    handbrake = std::max(ValueOf(handbrakeAction), mobileHandbrakeInput);
    // A target of exactly 0 counts as letting go, and the wheel then centres faster than it turns:
    // at 60 frames a second by about 0.42 of the remainder, against 0.25.
    steer = Blend(steer, steerTarget, (steerTarget != 0.0f ? PressRate : CentringRate) * Time::Delta());

    HalvexVehicleController->ProvideInputs(acceleration, steer, handbrake);
}

// Can be const because it changes the actions referred to, not this component. References without
// an action are passed over.
void InputManager_ZDK::SetActionsEnabled(bool enabled) const {
    for (const ActionReference* reference :
         {&steerAction, &accelerateAction, &brakeAction, &handbrakeAction}) {
        if (const Ref<InputAction> action = reference->Action())
            enabled ? action->Enable() : action->Disable();
    }
}

// The pointer to member lets one function serve all three mobile values: a press stores
// pressedValue and a release stores 0. The callbacks capture this, so a handler must not outlive
// the component; OnDisabled destroys those listed in handlers.
void InputManager_ZDK::Bind(Ref<Button> button, float InputManager_ZDK::*value, float pressedValue) {
    if (!button) return;
    PointerHandler& handler = button->Object().Add<PointerHandler>();
    handler.onPointerDown = [this, value, pressedValue] { this->*value = pressedValue; };
    handler.onPointerUp = [this, value] { this->*value = 0.0f; };
    handlers.emplace_back(handler);
}

float InputManager_ZDK::ThrottleFromActions() const {
    const Ref<InputAction> accelerate = accelerateAction.Action();
    const Ref<InputAction> brake = brakeAction.Action();
    // Both actions must be set, otherwise the throttle from actions is 0. A full accelerator with
    // a half-pressed brake gives 1 - 0.5 = 0.5.
    return accelerate && brake ? accelerate->Value() - brake->Value() : 0.0f;
}

}  // namespace Corvane
