/*
 * Ties the board's visibility to the state of the race. The first frame takes the level from the
 * current map, subscribes to state changes and loaded scores, and shows the board if the race has
 * not started. Later events pass through OnGameStateChanged, which shows or hides it, and
 * ShowLeaderboard reads cached rows alone.
 */
#include "game/menu/boards/leaderboard_controller.h"

#include "engine/scene/game_time.h"
#include "engine/services/account.h"
#include "game/menu/boards/leaderboard_ui.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/race/game_manager.h"
#include "game/race/progression/progression_manager.h"

using namespace Engine;
using Velmora::Managers::LeaderboardManager;
using Velmora::Managers::ScoreRows;

namespace Velmora::Menu {
namespace {

bool IsBeforeTheStart(GameState state) {
    return state == GameState::Initialization || state == GameState::Countdown;
}

}  // namespace

void LeaderboardController::Describe(Type<LeaderboardController>& type) {
    type.Heading("References");
    type.Field("leaderboardUI", &LeaderboardController::leaderboardUI);
    type.Heading("Level Info");
    type.Field("levelNumber", &LeaderboardController::levelNumber);
    type.Field("levelName", &LeaderboardController::levelName);
    type.Command("Test Leaderboard", &LeaderboardController::ShowSampleRows);
}

void LeaderboardController::OnFirstFrame() {
    const auto progression = ProgressionManager::Instance();
    // This comes before any showing, because levelNumber picks the cached rows.
    if (const auto map = progression ? progression->GetCurrentMapData() : nullptr) {
        levelName = map->mapName;
        levelNumber = map->mapNumber;
    }
    if (const auto race = GameManager::Instance()) {
        race->OnGameStateChanged.Subscribe(this, &LeaderboardController::OnGameStateChanged);
        // A subscription reports only later changes, so the state that already holds is checked by
        // hand.
        if (IsBeforeTheStart(race->CurrentState())) ShowLeaderboard();
    }
    if (const auto boards = LeaderboardManager::Instance()) {
        boards->OnScoresLoaded.Subscribe(this, [this](int, const ScoreRows&) { OnScoresLoaded(); });
    }
}

void LeaderboardController::OnGameStateChanged(GameState state) {
    if (IsBeforeTheStart(state)) {
        // The tutorial state falls through both branches and leaves the board as it is.
        ShowLeaderboard();
    } else if (state != GameState::Tutorial) {
        HideLeaderboard();
    }
}

// Rows may arrive after the state that wanted them was entered. While the UI's object is inactive,
// the current state is handled again: a countdown now finds its rows, and a race under way still
// hides the board.
void LeaderboardController::OnScoresLoaded() {
    const auto race = GameManager::Instance();
    if (race && leaderboardUI && !leaderboardUI->Object().IsActive())
        OnGameStateChanged(race->CurrentState());
}

void LeaderboardController::ShowLeaderboard() {
    // Without a UI or a signed-in account there is no manager to ask, and so there are no scores.
    // That is why leaderboardUI needs no second check below.
    const auto boards = leaderboardUI && Account::IsSignedIn() ? LeaderboardManager::Instance() : nullptr;
    const auto scores = boards ? boards->GetCachedScores(levelNumber) : std::nullopt;
    if (scores && !scores->empty()) leaderboardUI->Show(levelNumber, levelName, scores);
}

void LeaderboardController::HideLeaderboard() {
    if (leaderboardUI) leaderboardUI->Hide();
}

void LeaderboardController::ShowSampleRows() {
    if (!leaderboardUI) return;
    const std::int64_t now = Time::UnixNow();
    const ScoreRows samples{
        {1, "SpeedRacer", "p1", 15000, "00:15.00", now, "Tag1"},
        {2, "DriftKing", "p2", 16500, "00:16.50", now, "Tag2"},
        {3, "SlowPoke", "p3", 30000, "00:30.00", now, "Tag3"},
        {4, "TestUser", "p4", 45000, "00:45.00", now, "Tag4"},
        {5, "Bot_01", "p5", 60000, "01:00.00", now, "Tag5"},
    };
    // The rows go straight to the UI, past the sign-in check and the cache. The times are in
    // milliseconds, so 15000 reads 00:15.00.
    leaderboardUI->Show(levelNumber, levelName, samples);
}

}  // namespace Velmora::Menu
