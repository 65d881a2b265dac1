/*
 * Runs the start of a race as one coroutine: the car is locked, the animator's steps are awaited
 * in turn, then the car is released and the game manager is moved to Racing. Without an animator
 * or a label the steps are skipped but the rest still runs, so a missing reference does not leave
 * the car locked.
 */
#include "game/race/countdown/race_countdown_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/race/countdown/countdown_animator.h"
#include "game/race/game_manager.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

void RaceCountdownManager::Describe(Type<RaceCountdownManager>& type) {
    type.Heading("Component References");
    type.Field("countdownAnimator", &RaceCountdownManager::countdownAnimator);
    type.Field("vehicleController", &RaceCountdownManager::vehicleController);
    type.Heading("Countdown Settings");
    type.Field("countdownDuration", &RaceCountdownManager::countdownDuration);
    type.Field("goTextDuration", &RaceCountdownManager::goTextDuration);
    type.Command("Start Countdown", &RaceCountdownManager::StartCountdown);
}

void RaceCountdownManager::OnCreated() {
    if (instance) {
        Object().Destroy();
    } else {
        instance = this;
    }
    // References set in the scene win; these lookups only fill the empty ones.
    if (!countdownAnimator) countdownAnimator = Object().Get<CountdownAnimator>();
    if (!vehicleController) vehicleController = World::Find<Corvane::HalvexVehicleController>();
}

void RaceCountdownManager::StartCountdown() {
    if (CanShowSteps()) {
        // ShowText comes before the routine because it prepares the opacity group that
        // AnimateNumber relies on.
        countdownAnimator->ShowText();
    } else {
        Log::Error(
            "RaceCountdownManager: No CountdownAnimator with a label. The race starts without a countdown.");
    }
    StartRoutine(CountdownSequence());
}

bool RaceCountdownManager::CanShowSteps() const {
    // The label is checked too, because the animator's number and GO routines use it without a
    // check of their own.
    return countdownAnimator && countdownAnimator->countdownText;
}

Routine RaceCountdownManager::CountdownSequence() {
    // Cleared here so that IsRaceStarted is false again during a repeated countdown.
    raceStarted = false;
    DisableVehicleControls();
    if (CanShowSteps()) co_await ShowSteps();
    // The flag and the controls are set before the state changes, so whatever reacts to Racing
    // finds the race started and the car free.
    raceStarted = true;
    EnableVehicleControls();
    if (const auto race = GameManager::Instance()) race->ChangeState(GameState::Racing);
}

Routine RaceCountdownManager::ShowSteps() {
    // With both classes' defaults a number takes 1.3 seconds, GO takes 0.3 + 0.3 + 0.5 = 1.1 and
    // the last fade 0.3, so the car is released after about 5.3 seconds.
    for (int number = 3; number > 0; --number) {
        co_await countdownAnimator->AnimateNumber(std::to_string(number), countdownDuration);
    }
    co_await countdownAnimator->AnimateGoText(goTextDuration);
    co_await countdownAnimator->FadeOut();
    countdownAnimator->HideText();
}

void RaceCountdownManager::DisableVehicleControls() {
    if (!vehicleController) return;
    vehicleController->CanDrive = vehicleController->CanAccelerate = false;
    Log::Info("Vehicle controls disabled - Countdown starting");
}

void RaceCountdownManager::EnableVehicleControls() {
    if (!vehicleController) return;
    // Both flags are set to true whatever they were before the countdown.
    vehicleController->CanDrive = vehicleController->CanAccelerate = true;
    Log::Info("Vehicle controls enabled - Race started!");
}
