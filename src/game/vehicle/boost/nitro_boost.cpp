/*
 * Runs a boost from key or button input through to the end of its cooldown. OnFrame saves presses
 * that no physics step has seen, and each physics step first handles input and then timers, so a
 * boost starts pushing in the step that starts it. boostTimer runs while boosting, cooldownTimer
 * afterwards, and CanBoost needs the latter used up. Base class events drive the effect and
 * sounds; the cooldown adds two events of its own.
 */
#include "game/vehicle/boost/nitro_boost.h"

#include "engine/scene/game_time.h"
#include "game/vehicle/boost/boost_fields.h"

using namespace Engine;

namespace Mirel::Utility {

void NitroBoost::BoostEvents::Describe(Type<BoostEvents>& type) {
    type.Inherits<Boost::BoostEvents>();
    type.Field("OnBoostCooldownStartEvent", &BoostEvents::OnBoostCooldownStartEvent)
        .Tooltip("Event triggered when cooldown starts.");
    type.Field("OnBoostCooldownEndEvent", &BoostEvents::OnBoostCooldownEndEvent)
        .Tooltip("Event triggered when cooldown ends.");
}

void NitroBoost::Describe(Type<NitroBoost>& type) {
    BoostFields::DescribeVehicleAndType(type);
    type.Field("activationMode", &NitroBoost::activationMode).Tooltip("Select the mode of activation.");
    BoostFields::DescribeForce(type);
    type.Field("boostDuration", &NitroBoost::boostDuration).Tooltip("The duration of the boost in seconds.");
    type.Field("boostCooldown", &NitroBoost::boostCooldown)
        .Tooltip("The cooldown time after the boost ends.");
    BoostFields::DescribeLimits(type);
    type.Field("activationKey", &NitroBoost::activationKey).Tooltip("The key used to activate the boost.");
    type.Field("useMobileInput", &NitroBoost::useMobileInput)
        .Tooltip("Enables mobile input for activating the boost.");
    type.Field("activationButton", &NitroBoost::activationButton)
        .Tooltip("The UI button used to activate the boost.");
    BoostFields::DescribeCurveAndEffects(type);
}

void NitroBoost::OnFirstFrame() {
    SetUp(boostEvents);
    OnBoostCooldownStart.Subscribe(this, [this] { boostEvents.OnBoostCooldownStartEvent.Raise(); });
    OnBoostCooldownEnd.Subscribe(this, [this] { boostEvents.OnBoostCooldownEndEvent.Raise(); });
}

void NitroBoost::OnFrame() {
    // At a high frame rate a frame may run no physics step, so its press waits for the next one. While
    // the game stands still, as under the pause menu, a press is not for the car.
    if (keys.WasPressed(activationKey) && pressTakenInFrame != Time::Frame())
        isPressWaiting = Time::Delta() > 0.0f;
}

bool NitroBoost::TakePress() {
    // At a low frame rate a frame runs several physics steps, of which only the first has its press.
    const bool isNew = keys.WasPressed(activationKey) && pressTakenInFrame != Time::Frame();
    if (isNew) pressTakenInFrame = Time::Frame();
    // The exchange stands first so that it runs even when isNew is true. Otherwise the saved press
    // would remain and count again in the next step.
    return std::exchange(isPressWaiting, false) || isNew;
}

void NitroBoost::OnPhysicsStep() {
    HandleBoostInput();
    HandleBoostTimers();
}

void NitroBoost::HandleBoostInput() {
    // Taken in every mode, although only Toggle uses the result, so that no old press is left
    // waiting if the mode changes.
    const bool wasPressed = TakePress();
    const bool keyCounts = activationMode == ActivationMode::Toggle ? wasPressed : keys.IsHeld(activationKey);
    const bool isAsked = keyCounts || (useMobileInput && activationButton && activationButton->isPressed);

    // Starting is tried before ending, so in Toggle mode the press that starts a boost does not
    // end it too. SingleUse has no branch for ending and runs until its time is up.
    if (isAsked && CanBoost()) {
        StartBoost();
    } else if (isAsked && activationMode == ActivationMode::Toggle) {
        EndBoost();
    } else if (!isAsked && activationMode == ActivationMode::Hold) {
        EndBoost();
    }
}

void NitroBoost::HandleBoostTimers() {
    if (!isBoosting) {
        CoolDown();
    } else if (boostTimer <= 0.0f) {
        EndBoost();
    } else {
        boostTimer -= Time::PhysicsStep;
        ApplyBoost(PowerFactor());
    }
}

void NitroBoost::StartBoost() {
    boostTimer = boostDuration;
    // Set in full at the start but counted down only after the boost. At the defaults that is 5 s
    // of boost and then 15 s of waiting, so 20 s from one start to the next.
    cooldownTimer = boostDuration + boostCooldown;
    BeginBoost();
}

void NitroBoost::EndBoost() {
    boostTimer = 0.0f;
    // The base function needs its qualified name, as this one hides it. It does nothing when no
    // boost runs, so the input code may call it in every step.
    Boost::EndBoost();
}

void NitroBoost::CoolDown() {
    if (cooldownTimer <= 0.0f) return;
    cooldownTimer -= Time::PhysicsStep;
    // The exchange lets the start event through only in the first step of a cooldown.
    if (!std::exchange(isCooldownActive, true)) OnBoostCooldownStart.Raise();
    if (cooldownTimer > 0.0f) return;
    // Cleared before the event, so a handler already finds the cooldown over and CanBoost true.
    isCooldownActive = false;
    OnBoostCooldownEnd.Raise();
}

// Two seconds into a 5 s boost, Linear gives 1, Exponential gives 2 and the curve is read at 2 / 5
// = 0.4. The timer is reduced before this call, so the first push sees one step elapsed, not zero.
float NitroBoost::PowerFactor() const {
    if (boostType == BoostType::Linear) return 1.0f;
    const float elapsed = boostDuration - boostTimer;
    return boostType == BoostType::Exponential ? elapsed : boostCurve.Evaluate(elapsed / boostDuration);
}

}  // namespace Mirel::Utility
