/*
 * Requests the selected map's scores when a loading screen starts, so that they can be cached
 * before the level needs them. OnFirstFrame subscribes to the loading screen,
 * OnSceneLoadingStarted decides whether to ask, and PreloadLeaderboard sends the request. A flag
 * spans the time from request to answer, and OnPreloaded clears it.
 */
#include "game/menu/boards/leaderboard_pre_loader.h"

#include "engine/services/account.h"
#include "game/menu/loading/loading_screen_manager.h"
#include "game/menu/maps/map_selection_controller.h"
#include "game/player/leaderboard/leaderboard_manager.h"

using namespace Engine;

namespace Velmora::Menu {

void LeaderboardPreLoader::Describe(Type<LeaderboardPreLoader>& type) {
    type.Heading("References");
    type.Field("loadingScreenManager", &LeaderboardPreLoader::loadingScreenManager)
        .Tooltip("Reference to the LoadingScreenManager. If null, will try to find it automatically.");
    type.Heading("Debug");
    type.Field("debugMode", &LeaderboardPreLoader::debugMode);
    type.Command("Test Preload Current Map", &LeaderboardPreLoader::TestPreloadCurrentMap);
    type.Command("Test Preload Level 1", &LeaderboardPreLoader::TestPreloadLevel1);
}

void LeaderboardPreLoader::OnFirstFrame() {
    // The field is passed on as a hint. If no screen turns up, nothing is subscribed, and only the
    // commands or a direct call can start a preload.
    const auto screen = UI::LoadingScreenManager::Find(loadingScreenManager);
    if (!screen) return LogDebug("LoadingScreenManager not found. LeaderboardPreLoader will not function.");
    screen->OnLoadingStarted.Subscribe(this, &LeaderboardPreLoader::OnSceneLoadingStarted);
}

void LeaderboardPreLoader::OnSceneLoadingStarted() {
    // Loading can start again before the last answer is in, and this keeps that from sending a
    // second request. The test is made here and not in PreloadLeaderboard, so direct calls go
    // ahead regardless.
    if (isLoadingLeaderboard) return LogDebug("Already loading leaderboard, skipping...");
    if (!Account::IsSignedIn()) return LogDebug("User not authenticated. Skipping leaderboard preload.");
    const auto map = SelectedMap();
    if (!map) return LogDebug("No map selected. Cannot preload leaderboard.");
    PreloadLeaderboard(map->mapNumber, map->mapName);
}

AssetRef<MapData> LeaderboardPreLoader::SelectedMap() const {
    const auto selection = World::Find<MapSelectionController>();
    // A selection without a map counts the same as no selection: callers get null and must check
    // for it.
    if (selection && selection->CurrentMapData()) return selection->CurrentMapData();
    LogDebug("MapSelectionController or CurrentMapData not found.");
    return nullptr;
}

void LeaderboardPreLoader::PreloadLeaderboard(int levelNumber, std::string_view levelName) {
    const auto boards = Managers::LeaderboardManager::Instance();
    if (!boards) return LogDebug("LeaderboardManager not found. Cannot preload leaderboard.");
    // Set before the request goes out: if the answer came during the call, setting it afterwards
    // would leave it true with nothing pending.
    isLoadingLeaderboard = true;
    LogDebug(fmt::format("Preloading leaderboard for {} (Level {})...", levelName, levelNumber));
    // The name is only a view and may be gone when the answer comes, so the callback takes the
    // number alone. A missing result counts as 0 rows, the same as an empty board.
    const auto onLoaded = [this, levelNumber](const std::optional<Managers::ScoreRows>& scores) {
        OnPreloaded(levelNumber, scores ? scores->size() : 0);
    };
    boards->LoadTopScores(levelNumber, {this, onLoaded});
}

void LeaderboardPreLoader::OnPreloaded(int levelNumber, std::size_t scoreCount) {
    isLoadingLeaderboard = false;
    if (scoreCount > 0) {
        LogDebug(fmt::format("Successfully preloaded {} scores for Level {}", scoreCount, levelNumber));
    } else {
        LogDebug(fmt::format("No scores loaded for Level {} (this is normal for new levels)", levelNumber));
    }
}

void LeaderboardPreLoader::LogDebug(std::string_view message) const {
    // The switch is tested here, so callers need not ask, though a message built with fmt::format
    // is built either way.
    if (debugMode) Log::Info("[LeaderboardPreLoader] {}", message);
}

// Skips the sign-in and already-loading checks, and logs even when debugMode is off.
void LeaderboardPreLoader::TestPreloadCurrentMap() {
    const auto map = SelectedMap();
    if (!map) return Log::Warning("No map selected for testing.");
    Log::Info("Testing preload for: {} (Level {})", map->mapName, map->mapNumber);
    PreloadLeaderboard(map->mapNumber, map->mapName);
}

}  // namespace Velmora::Menu
