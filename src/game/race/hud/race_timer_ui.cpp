/*
 * Counts the race time while the race state allows it and writes it to a label. State changes
 * switch the counting on and off, and OnFrame adds the game time that has passed.
 */
#include "game/race/hud/race_timer_ui.h"

#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "game/player/race_time_text.h"
#include "game/race/game_manager.h"

using namespace Engine;

namespace Corvane {

void RaceTimerUI::Describe(Type<RaceTimerUI>& type) {
    type.Field("timerText", &RaceTimerUI::timerText);
    type.Callable("StartTimer", &RaceTimerUI::StartTimer);
    type.Callable("StopTimer", &RaceTimerUI::StopTimer);
    type.Callable("ResetTimer", &RaceTimerUI::ResetTimer);
}

void RaceTimerUI::OnFirstFrame() {
    if (const auto race = GameManager::Instance())
        race->OnGameStateChanged.Subscribe(this, &RaceTimerUI::HandleGameStateChanged);
}

void RaceTimerUI::HandleGameStateChanged(GameState state) {
    switch (state) {
        case GameState::Initialization: return ResetTimer();
        // This also follows a pause: StartTimer keeps the time so far, so the clock goes on from
        // there.
        case GameState::Racing: return StartTimer();
        case GameState::Paused:
        case GameState::Finished: return StopTimer();
        // Tutorial leaves the clock running, but game time stands still at scale 0.
        default: return;
    }
}

void RaceTimerUI::OnFrame() {
    if (!isRunning) return;
    currentTime += Time::Delta();
    RefreshLabel();
}

// Leaves isRunning alone, so a running clock goes on from zero.
void RaceTimerUI::ResetTimer() {
    currentTime = 0.0f;
    RefreshLabel();
}

void RaceTimerUI::RefreshLabel() {
    // The text is short enough to need no allocation.
    if (timerText) timerText->SetText(RaceTimeText(currentTime));
}

}  // namespace Corvane
