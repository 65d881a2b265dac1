/*
 * Drives a race from its start through countdown and racing to a finish or a restart. State
 * changes go through ChangeState, which stores the new state, tells the listeners, and then has
 * Enter set the time scale and start what belongs to that state. StartSequence leads to Countdown,
 * StartRace to Racing, and only from Racing do TogglePause, FinishRace and TriggerLose lead on.
 */
#include "game/race/game_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/race/countdown/race_countdown_manager.h"

using namespace Engine;

namespace {

constexpr float LosingTimeScale = 0.3f;

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Heading("Input");
    type.Field("pauseAction", &GameManager::pauseAction);
    type.Heading("Debug Info");
    // As a described field this can come in with the scene, so InitializeGame puts it back to
    // Initialization.
    type.Field("currentState", &GameManager::currentState);
    type.Heading("References");
    type.Field("countdownManager", &GameManager::countdownManager);
    type.Command("Finish", &GameManager::ChangeStateDebug);
    type.Callable("StartRace", &GameManager::StartRace);
    type.Callable("TogglePause", &GameManager::TogglePause);
    type.Callable("RestartScene", &GameManager::RestartScene);
    type.Callable("QuitGame", &GameManager::QuitGame);
}

void GameManager::OnCreated() {
    // The first manager keeps the slot. A later one destroys its whole object, not just this
    // component.
    if (instance) return Object().Destroy();
    instance = this;
}

void GameManager::OnEnabled() {
    if (const auto action = pauseAction.Action()) {
        action->Enable();
        action->performed.Subscribe(this, &GameManager::OnPausePerformed);
    }
}

void GameManager::OnDisabled() {
    if (const auto action = pauseAction.Action()) {
        action->performed.Unsubscribe(this);
        action->Disable();
    }
}

// A tutorial may have begun already. It will hand the race back as it found it, so the start waits for that.
void GameManager::InitializeGame() {
    // With the default state this does nothing, because ChangeState ignores a change to the same
    // state, and no event is raised. Only a different stored state is reset and announced.
    if (!isHeldByTutorial) ChangeState(GameState::Initialization);
    StartRoutine(StartSequence());
}

Routine GameManager::StartSequence() {
    co_await NextFrame();
    while (isHeldByTutorial) co_await NextFrame();
    ChangeState(GameState::Countdown);
}

void GameManager::ChangeState(GameState newState) {
    if (newState == currentState) return;
    currentState = newState;
    // Set only here, so leaving the tutorial for any other state also releases the wait in
    // StartSequence.
    isHeldByTutorial = newState == GameState::Tutorial;
    OnGameStateChanged.Raise(newState);
    Enter(newState);
}

void GameManager::Enter(GameState state) {
    switch (state) {
        case GameState::Initialization:
        case GameState::Racing: Time::SetScale(1.0f); break;
        case GameState::Countdown:
            Time::SetScale(1.0f);
            // Without a countdown the race starts at once. Listeners have already heard Countdown
            // by now, so they still get the two states in order.
            countdownManager ? countdownManager->StartCountdown() : ChangeState(GameState::Racing);
            break;
        case GameState::Paused:
        case GameState::Tutorial: Time::SetScale(0.0f); break;
        case GameState::Finished: EnterFinished(); break;
        case GameState::Losing:
            Time::SetScale(LosingTimeScale);
            OnPlayerLost.Raise();
            RestartScene();
            break;
    }
}

// A race finishes once. Coming back to it from a pop-up brings back the time scale that it finished at.
void GameManager::EnterFinished() {
    if (timeScaleAtFinish) {
        Time::SetScale(*timeScaleAtFinish);
    } else {
        // Kept before the event is raised, so a listener that changes the time scale does not
        // alter what is restored. Finished at 1.0, then a Tutorial at 0.0: coming back sets 1.0
        // and raises nothing more.
        timeScaleAtFinish = Time::Scale();
        OnRaceFinished.Raise();
    }
}

void GameManager::FinishRace() {
    if (currentState != GameState::Racing) return;
    ChangeState(GameState::Finished);
    Log::Info("Race Finished!");
}

void GameManager::TriggerLose() {
    if (currentState != GameState::Racing) return;
    ChangeState(GameState::Losing);
    Log::Info("Player Lost!");
}

// States other than Racing and Paused ignore the pause key, so it can neither interrupt a
// countdown nor end a tutorial.
void GameManager::TogglePause() {
    if (currentState == GameState::Racing) {
        ChangeState(GameState::Paused);
    } else if (currentState == GameState::Paused) {
        ChangeState(GameState::Racing);
    }
}

void GameManager::RestartScene() {
    // A restart from Paused comes at scale 0, and a new manager that is already in Initialization
    // sets no scale before Countdown.
    Time::SetScale(1.0f);
    Scenes::Load(Scenes::ActiveIndex());
}

void GameManager::QuitGame() {
    World::Quit();
}
