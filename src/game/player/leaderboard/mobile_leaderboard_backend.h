/*
 * Declares the backend that LeaderboardManager creates for itself in OnCreated and then reaches
 * only through the interface.
 */
#pragma once

#include "game/player/leaderboard/leaderboard_backend.h"

namespace Velmora::Managers {

/// Uses the game services' boards, whose own page size goes before the row count asked for.
class MobileLeaderboardBackend final : public ILeaderboardBackend {
public:
    void SubmitScore(const std::string& boardId, std::int64_t score,
                     Engine::Answer<bool> onComplete) override;
    void SubmitScoreWithTag(const std::string& boardId, std::int64_t score, const std::string& tag,
                            Engine::Answer<bool> onComplete) override;
    // maxRows is part of the interface but has no effect here, so a caller must cope with more or
    // fewer rows than it asked for.
    void LoadTopScores(const std::string& boardId, LeaderboardTimeScope scope, int maxRows,
                       RowsAnswer onLoaded) override;
    void LoadPlayerCenteredScores(const std::string& boardId, LeaderboardTimeScope scope, int maxRows,
                                  RowsAnswer onLoaded) override;
    void ShowLeaderboardUI(const std::string& boardId, LeaderboardTimeScope scope,
                           Engine::Answer<> onClosed) override;
    void ShowAllLeaderboardsUI(LeaderboardTimeScope scope, Engine::Answer<> onClosed) override;
    // Replaces the interface's fixed false, since reports made here can remain unsent.
    bool HasUnsentScores() const override;
};

}  // namespace Velmora::Managers
