/*
 * Declares a stand-alone implementation of the backend contract that needs no engine boards.
 * Because its answers arrive during the call, a caller must have its own state ready before it
 * asks.
 */
#pragma once

#include "game/player/leaderboard/leaderboard_backend.h"

namespace Velmora::Managers {

/// Answers at once with fixed rows, for a build without game services.
class MockLeaderboardBackend final : public ILeaderboardBackend {
public:
    // HasUnsentScores is not overridden, so it keeps the interface's false: each submission is
    // reported as taken.
    void SubmitScore(const std::string& boardId, std::int64_t score,
                     Engine::Answer<bool> onComplete) override;
    void SubmitScoreWithTag(const std::string& boardId, std::int64_t score, const std::string& tag,
                            Engine::Answer<bool> onComplete) override;
    void LoadTopScores(const std::string& boardId, LeaderboardTimeScope scope, int maxRows,
                       RowsAnswer onLoaded) override;
    void LoadPlayerCenteredScores(const std::string& boardId, LeaderboardTimeScope scope, int maxRows,
                                  RowsAnswer onLoaded) override;
    void ShowLeaderboardUI(const std::string& boardId, LeaderboardTimeScope scope,
                           Engine::Answer<> onClosed) override;
    void ShowAllLeaderboardsUI(LeaderboardTimeScope scope, Engine::Answer<> onClosed) override;
};

}  // namespace Velmora::Managers
