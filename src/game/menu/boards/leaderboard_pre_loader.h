#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/race/progression/map_data.h"

namespace Velmora::UI {
class LoadingScreenManager;
}

namespace Velmora::Menu {

/// Fetches a level's board into the service's cache while the level loads, for the board before the start.
class LeaderboardPreLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<LeaderboardPreLoader>& type);

    /// The rows reach the cache even if this is gone by the time they come.
    void PreloadLeaderboard(int levelNumber, std::string_view levelName);

    Engine::Ref<UI::LoadingScreenManager> loadingScreenManager;
    bool debugMode = false;

private:
    void OnFirstFrame() override;

    void OnSceneLoadingStarted();
    void OnPreloaded(int levelNumber, std::size_t scoreCount);
    Engine::AssetRef<MapData> SelectedMap() const;
    void LogDebug(std::string_view message) const;
    void TestPreloadCurrentMap();
    void TestPreloadLevel1() { PreloadLeaderboard(1, "Test Level 1"); }

    bool isLoadingLeaderboard = false;
};

}  // namespace Velmora::Menu
