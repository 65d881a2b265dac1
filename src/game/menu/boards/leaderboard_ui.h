#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/leaderboard/leaderboard_backend.h"

namespace Engine {
class Label;
class Template;
}  // namespace Engine

namespace Velmora::Menu {

class LeaderboardScoreEntry;

/// The board of one level. Its own object must start active: it hides the panel at its first frame.
class LeaderboardUI : public Engine::Component {
public:
    static void Describe(Engine::Type<LeaderboardUI>& type);

    /// Shows the rows for a while, as the race does before its start.
    void Show(int levelNumber, std::string_view levelName, const std::optional<Managers::ScoreRows>& scores);

    /// Opens over the page, empty, and fills when the service answers. Escape closes a board opened so.
    void Show(int levelNumber, std::string_view levelName);

    void Hide();
    void RefreshScores();
    void ClearScoreList();

    Engine::Ref<Engine::SceneObject> leaderboardPanel;
    Engine::Ref<Engine::SceneObject> scoreListContainer;
    Engine::AssetRef<Engine::Template> scoreEntryTemplate;
    int maxEntriesToShow = 10;
    Engine::Ref<Engine::SceneObject> playerScoreSection;  ///< For a player ranked below the rows shown.
    Engine::Ref<Engine::Label> playerRankText;
    Engine::Ref<Engine::Label> playerTimeText;
    Engine::Ref<Engine::SceneObject> emptyNotice;  ///< Shown once the service has answered with no rows.

private:
    void OnFirstFrame() override;
    /// Escape and the gamepad's east button close the board opened over a page, as they close the other
    /// overlays.
    void OnFrame() override;

    void OnScoresLoaded(int levelNumber, const Managers::ScoreRows& scores);
    void PopulateScoreList(const Managers::ScoreRows& scores);
    void AdoptExistingRows();
    void GrowPool(std::size_t size);
    void UpdatePlayerScore(const Managers::ScoreRows& scores, std::size_t shownCount);

    int currentLevelNumber = 0;
    std::vector<Engine::Ref<LeaderboardScoreEntry>> pooledEntries;
    bool isPoolInitialized = false;
    bool isOverPage = false;  ///< Opened by the player over a page, rather than shown for a while.
};

}  // namespace Velmora::Menu
