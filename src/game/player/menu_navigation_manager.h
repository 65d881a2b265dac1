#pragma once

#include "game/player/singleton.h"

namespace Velmora::Managers {

/// Carries a race's wish for how the menu opens across the scene load. The menu uses each value once.
class MenuNavigationManager : public Singleton<MenuNavigationManager> {
public:
    /// The level that the map selection turns to; 0 or less means none.
    int LevelToSelectOnMenu() const { return levelToSelectOnMenu_; }
    void SetLevelToSelectOnMenu(int level) { levelToSelectOnMenu_ = level; }

    bool ShouldOpenMapSelection() const { return shouldOpenMapSelection_; }
    void SetShouldOpenMapSelection(bool open) { shouldOpenMapSelection_ = open; }

    void ResetNavigation() {
        shouldOpenMapSelection_ = false;
        levelToSelectOnMenu_ = -1;
    }

private:
    int levelToSelectOnMenu_ = -1;
    bool shouldOpenMapSelection_ = false;
};

}  // namespace Velmora::Managers
