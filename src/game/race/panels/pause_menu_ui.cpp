/*
 * Connects the pause panel's buttons to GameManager and to the helpers shared with the finish
 * panel. It keeps no state of its own and does not track whether the race is paused.
 */
#include "game/race/panels/pause_menu_ui.h"

#include "engine/ui/controls/button.h"
#include "game/race/game_manager.h"
#include "game/race/panels/leave_race.h"

using namespace Engine;

void PauseMenuUI::Describe(Type<PauseMenuUI>& type) {
    type.Heading("Buttons");
    type.Field("continueButton", &PauseMenuUI::continueButton);
    type.Field("restartButton", &PauseMenuUI::restartButton);
    type.Field("mainMenuButton", &PauseMenuUI::mainMenuButton);
    type.Heading("Settings");
    type.Field("mainMenuSceneName", &PauseMenuUI::mainMenuSceneName);
}

void PauseMenuUI::OnFirstFrame() {
    if (continueButton) continueButton->onClick.Subscribe(this, &PauseMenuUI::OnContinueClicked);
    if (restartButton) restartButton->onClick.Subscribe(this, &PauseMenuUI::OnRestartClicked);
    if (mainMenuButton) mainMenuButton->onClick.Subscribe(this, &PauseMenuUI::OnMainMenuClicked);
}

void PauseMenuUI::OnContinueClicked() {
    // The panel does not hide itself: UIStateManager hides it when the race's state goes back to
    // Racing.
    if (const auto race = GameManager::Instance()) race->TogglePause();
}

void PauseMenuUI::OnRestartClicked() {
    RestartRace();
}

void PauseMenuUI::OnMainMenuClicked() {
    // Picks the level being left, not the one after it, since the race was not finished.
    if (const int level = CurrentLevelNumber(); level > 0) SelectLevelOnMenu(level);
    LeaveFor(mainMenuSceneName);
}
