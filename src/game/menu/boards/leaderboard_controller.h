#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/race/game_state.h"

namespace Velmora::Menu {

class LeaderboardUI;

/// Shows the level's board until the race starts. It never fetches: it shows what the preloader has cached.
class LeaderboardController : public Engine::Component {
public:
    static void Describe(Engine::Type<LeaderboardController>& type);

    void ShowLeaderboard();
    void HideLeaderboard();

    Engine::Ref<LeaderboardUI> leaderboardUI;
    int levelNumber = 1;  ///< Both are replaced by the catalogue's, where it has this scene.
    std::string levelName;

private:
    void OnFirstFrame() override;

    void OnGameStateChanged(GameState state);
    void OnScoresLoaded();
    void ShowSampleRows();
};

}  // namespace Velmora::Menu
