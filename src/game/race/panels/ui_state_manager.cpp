/*
 * Turns the race's state changes into panels shown and hidden. GameManager's event drives
 * OnGameStateChanged, which switches panels at once or starts routines for the finish delay and
 * the fades. Those routines count real seconds, so they go on while game time stands still.
 */
#include "game/race/panels/ui_state_manager.h"

#include "engine/scene/game_time.h"
#include "engine/ui/opacity_group.h"
#include "game/race/game_manager.h"

using namespace Engine;

void UIStateManager::Describe(Type<UIStateManager>& type) {
    type.Heading("UI Panels");
    type.Field("hudPanel", &UIStateManager::hudPanel);
    type.Field("pausePanel", &UIStateManager::pausePanel);
    type.Field("gameOverPanel", &UIStateManager::gameOverPanel);
    type.Field("finishPanel", &UIStateManager::finishPanel);
    type.Heading("Settings");
    type.Field("finishScreenDelay", &UIStateManager::finishScreenDelay);
    type.Field("fadeDuration", &UIStateManager::fadeDuration);
}

void UIStateManager::OnFirstFrame() {
    const auto race = GameManager::Instance();
    if (!race) return;
    race->OnGameStateChanged.Subscribe(this, &UIStateManager::OnGameStateChanged);
    // Applies the state that already holds, since the event tells only of later changes.
    OnGameStateChanged(race->CurrentState());
}

void UIStateManager::OnGameStateChanged(GameState state) {
    switch (state) {
        case GameState::Initialization:
        case GameState::Countdown:
        case GameState::Racing:
            ShowPanel(hudPanel, false);
            HidePanel(pausePanel);
            HidePanel(gameOverPanel);
            HidePanel(finishPanel);
            break;
        // The HUD is left as it is, so it stays beneath the pause panel.
        case GameState::Paused: ShowPanel(pausePanel, true); break;
        case GameState::Finished:
            HidePanel(hudPanel);
            StartRoutine(ShowFinishPanelRoutine());
            break;
        // These states leave the panels as they were.
        case GameState::Losing:
        case GameState::Tutorial: break;
    }
}

void UIStateManager::ShowPanel(const Panel& panel, bool fade) {
    if (!panel) return;
    panel->SetActive(true);
    if (fade) {
        StartRoutine(FadeInRoutine(panel));
    } else if (const auto group = panel->Get<OpacityGroup>()) {
        // Undoes whatever opacity an earlier fade left. A panel without a group has none to
        // restore, and none is added.
        group->opacity = 1.0f;
    }
}

void UIStateManager::HidePanel(const Panel& panel) {
    if (panel) panel->SetActive(false);
}

Routine UIStateManager::ShowFinishPanelRoutine() {
    co_await RealSeconds(finishScreenDelay);
    ShowPanel(finishPanel, true);
}

// Takes the panel by value because the routine outlives the call that started it, and a reference
// could dangle after the first wait.
Routine UIStateManager::FadeInRoutine(Panel panel) const {
    const Ref<OpacityGroup> group = panel->GetOrAdd<OpacityGroup>();
    // With a duration of 0.5 and frames of 0.125 seconds the opacity goes 0.25, 0.5, 0.75, 1. Time
    // is added before the first wait, so the panel does not spend a frame at its old opacity. A
    // duration of 0 skips the loop, and with it the division, and shows the panel at once.
    for (float elapsed = 0.0f; elapsed < fadeDuration;) {
        elapsed += Time::RealDelta();
        group->opacity = Clamp01(elapsed / fadeDuration);
        co_await NextFrame();
    }
    group->opacity = 1.0f;
}
