/*
 * Sets the contract between LeaderboardManager, which thinks in levels and seconds, and the
 * backends, which work on board ids and integer scores. Calls return nothing and report through
 * the answer passed in, so a caller has to continue there.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/player/leaderboard/leaderboard_score_data.h"

namespace Velmora::Managers {

enum class LeaderboardTimeScope { AllTime, Today, Week };

// The names stand in the order of the enumerators: 0 AllTime, 1 Today, 2 Week. A new scope needs
// its name at the same position.
constexpr auto EnumNames(LeaderboardTimeScope) {
    return std::array{"AllTime", "Today", "Week"};
}

using ScoreRows = std::vector<LeaderboardScoreData>;

/// Is given nothing when the load failed.
using RowsAnswer = Engine::Answer<const std::optional<ScoreRows>&>;

class ILeaderboardBackend : public Engine::Tracked {
public:
    virtual void SubmitScore(const std::string& boardId, std::int64_t score,
                             Engine::Answer<bool> onComplete) = 0;
    virtual void SubmitScoreWithTag(const std::string& boardId, std::int64_t score, const std::string& tag,
                                    Engine::Answer<bool> onComplete) = 0;
    // An empty list is a load that succeeded and found no rows; only std::nullopt stands for
    // failure.
    virtual void LoadTopScores(const std::string& boardId, LeaderboardTimeScope scope, int maxRows,
                               RowsAnswer onLoaded) = 0;
    virtual void LoadPlayerCenteredScores(const std::string& boardId, LeaderboardTimeScope scope, int maxRows,
                                          RowsAnswer onLoaded) = 0;
    virtual void ShowLeaderboardUI(const std::string& boardId, LeaderboardTimeScope scope,
                                   Engine::Answer<> onClosed) = 0;
    virtual void ShowAllLeaderboardsUI(LeaderboardTimeScope scope, Engine::Answer<> onClosed) = 0;

    /// A score that was not taken waits to be sent again.
    virtual bool HasUnsentScores() const { return false; }
};

}  // namespace Velmora::Managers
