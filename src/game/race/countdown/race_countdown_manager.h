#pragma once

#include "engine/scene/component.h"

namespace Corvane {
class HalvexVehicleController;
}
class CountdownAnimator;

/// Holds the car through 3, 2, 1, GO, then starts the race. Runs on game time.
class RaceCountdownManager : public Engine::Component {
public:
    static void Describe(Engine::Type<RaceCountdownManager>& type);
    static Engine::Ref<RaceCountdownManager> Instance() { return instance; }

    void StartCountdown();
    bool IsRaceStarted() const { return raceStarted; }

    Engine::Ref<CountdownAnimator> countdownAnimator;
    Engine::Ref<Corvane::HalvexVehicleController> vehicleController;
    float countdownDuration = 1.0f;  ///< Seconds that a number is held, its pop-in included.
    float goTextDuration = 0.5f;     ///< Seconds that "GO!" stays after its pop-in.

private:
    void OnCreated() override;

    Engine::Routine CountdownSequence();
    Engine::Routine ShowSteps();
    bool CanShowSteps() const;
    void DisableVehicleControls();
    void EnableVehicleControls();

    static inline Engine::Ref<RaceCountdownManager> instance;

    bool raceStarted = false;
};
