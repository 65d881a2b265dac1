/*
 * Logs each request and answers it before the call returns, without contacting a service. Nothing
 * submitted is stored, so later loads give the same rows whatever was sent. Scope and row count
 * are ignored, and no request fails.
 */
#include "game/player/leaderboard/mock_leaderboard_backend.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"

using namespace Engine;

namespace Velmora::Managers {

void MockLeaderboardBackend::SubmitScore(const std::string& boardId, std::int64_t score,
                                         Answer<bool> onComplete) {
    Log::Info("[MockLeaderboard] Submitted score {} to {}", score, boardId);
    onComplete(true);
}

void MockLeaderboardBackend::SubmitScoreWithTag(const std::string& boardId, std::int64_t score,
                                                const std::string& tag, Answer<bool> onComplete) {
    Log::Info("[MockLeaderboard] Submitted score {} with tag {} to {}", score, tag, boardId);
    onComplete(true);
}

void MockLeaderboardBackend::LoadTopScores(const std::string& boardId, LeaderboardTimeScope, int,
                                           RowsAnswer onLoaded) {
    Log::Info("[MockLeaderboard] Loading top scores for {}", boardId);
    // The time texts are written by hand and have to match the scores beside them: 10000
    // milliseconds is "00:10:00". The dates are taken anew at each load.
    onLoaded(ScoreRows{{1, "Player 1", "p1", 10000, "00:10:00", Time::UnixNow(), ""},
                       {2, "Player 2", "p2", 12000, "00:12:00", Time::UnixNow(), ""}});
}

void MockLeaderboardBackend::LoadPlayerCenteredScores(const std::string& boardId, LeaderboardTimeScope, int,
                                                      RowsAnswer onLoaded) {
    Log::Info("[MockLeaderboard] Loading player scores for {}", boardId);
    // A successful load without rows, not a failure, which would be std::nullopt.
    onLoaded(ScoreRows{});
}

void MockLeaderboardBackend::ShowLeaderboardUI(const std::string& boardId, LeaderboardTimeScope,
                                               Answer<> onClosed) {
    Log::Info("[MockLeaderboard] Showing UI for {}", boardId);
    // No view opens, so it counts as closed at once; a caller's closing code runs inside this
    // call.
    onClosed();
}

void MockLeaderboardBackend::ShowAllLeaderboardsUI(LeaderboardTimeScope, Answer<> onClosed) {
    Log::Info("[MockLeaderboard] Showing All Leaderboards UI");
    onClosed();
}

}  // namespace Velmora::Managers
