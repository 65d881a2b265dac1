/*
 * Wraps the managers that both panels need in free functions that cope with a missing one, by
 * giving -1 or doing nothing. A panel calls SelectLevelOnMenu before LeaveFor, so that the choice
 * is stored when the menu scene loads.
 */
#include "game/race/panels/leave_race.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "game/player/menu_navigation_manager.h"
#include "game/race/game_manager.h"
#include "game/race/progression/progression_manager.h"

int CurrentLevelNumber() {
    const auto progression = ProgressionManager::Instance();
    // Fails the callers' tests for a level of at least 1, so they need no check for the manager.
    return progression ? progression->GetCurrentLevelNumber() : -1;
}

void SelectLevelOnMenu(int levelNumber) {
    const auto menu = Velmora::Managers::MenuNavigationManager::Instance();
    if (!menu) return;
    menu->SetLevelToSelectOnMenu(levelNumber);
    menu->SetShouldOpenMapSelection(true);
}

void LeaveFor(const std::string& sceneName) {
    Engine::Time::SetScale(1.0f);
    Engine::Scenes::Load(sceneName);
}

void RestartRace() {
    if (const auto race = GameManager::Instance()) race->RestartScene();
}
