#pragma once

#include "engine/scene/component.h"
#include "game/race/game_state.h"

namespace Engine {
class Label;
}

namespace Corvane {

/// The race clock. What it shows is the time that is recorded.
class RaceTimerUI : public Engine::Component {
public:
    static void Describe(Engine::Type<RaceTimerUI>& type);

    /// Seconds of game time.
    float CurrentTime() const { return currentTime; }

    void StartTimer() { isRunning = true; }
    void StopTimer() { isRunning = false; }
    void ResetTimer();

    Engine::Ref<Engine::Label> timerText;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void HandleGameStateChanged(GameState state);
    void RefreshLabel();

    float currentTime = 0.0f;
    bool isRunning = false;
};

}  // namespace Corvane
