#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/input_action.h"
#include "engine/scene/component.h"
#include "game/race/game_state.h"

class RaceCountdownManager;

/// The state machine of one race scene. It must come first in its scene: whoever does not find it
/// when enabled does not look again.
class GameManager : public Engine::Component {
public:
    static void Describe(Engine::Type<GameManager>& type);
    static Engine::Ref<GameManager> Instance() { return instance; }
    static void ResetStatics() { instance = {}; }

    GameState CurrentState() const { return currentState; }

    /// Announces the new state, and only then does what entering it calls for.
    void ChangeState(GameState newState);

    void StartRace() { ChangeState(GameState::Racing); }

    // These two act only while racing.
    void FinishRace();
    void TriggerLose();

    void TogglePause();
    void RestartScene();
    void QuitGame();
    void ChangeStateDebug() { FinishRace(); }

    Engine::ActionReference pauseAction;
    Engine::Ref<RaceCountdownManager> countdownManager;

    Engine::Event<GameState> OnGameStateChanged;
    Engine::Event<> OnRaceFinished;
    Engine::Event<> OnPlayerLost;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override { InitializeGame(); }

    void InitializeGame();
    Engine::Routine StartSequence();
    void Enter(GameState state);
    void EnterFinished();
    void OnPausePerformed() { TogglePause(); }

    static inline Engine::Ref<GameManager> instance;

    GameState currentState = GameState::Initialization;
    bool isHeldByTutorial = false;  ///< Not so for a Tutorial state that was merely stored with the scene.
    std::optional<float> timeScaleAtFinish;  ///< Empty until the race has finished.
};
