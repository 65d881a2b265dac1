#pragma once

#include <map>
#include <memory>

#include "engine/core/event.h"
#include "game/player/leaderboard/leaderboard_backend.h"
#include "game/player/singleton.h"

namespace Velmora::Managers {

/// One online board for each level, spoken of in levels, seconds and respawns. Answers come in a
/// later frame.
class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    static void Describe(Engine::Type<LeaderboardManager>& type);

    std::string leaderboardIdPrefix = "level_";
    LeaderboardTimeScope defaultTimeScope = LeaderboardTimeScope::AllTime;
    int maxScoresToLoad = 10;

    Engine::Event<int, bool> OnScoreSubmitted;            ///< With the level and the success.
    Engine::Event<int, const ScoreRows&> OnScoresLoaded;  ///< With the level and its top rows.
    Engine::Event<> OnLeaderboardUIClosed;

    std::string GetLeaderboardId(int level) const;

    /// A success drops the level's cached rows.
    void SubmitScoreWithTag(int level, float seconds, int respawns, Engine::Answer<bool> onComplete = {});
    void SubmitScore(int level, float seconds, Engine::Answer<bool> onComplete = {});

    /// A success fills the cache and raises OnScoresLoaded.
    void LoadTopScores(int level, RowsAnswer onLoaded = {});
    void LoadTopScores(int level, LeaderboardTimeScope scope, RowsAnswer onLoaded = {});

    void LoadPlayerCenteredScores(int level, RowsAnswer onLoaded = {});
    void LoadPlayerCenteredScores(int level, LeaderboardTimeScope scope, RowsAnswer onLoaded = {});

    std::optional<ScoreRows> GetCachedScores(int level) const;

    /// A score that was not taken waits for the next submission or synchronisation.
    bool HasUnsentScores() const { return backend_ && backend_->HasUnsentScores(); }

    /// Without a level, of all levels.
    void ClearCache(std::optional<int> level = {});

    /// Opens the platform's own view.
    void ShowLeaderboardUI(int level, std::optional<LeaderboardTimeScope> scope = {});
    void ShowAllLeaderboards(std::optional<LeaderboardTimeScope> scope = {});

    static std::string FormatScoreAsTime(std::int64_t milliseconds);

private:
    void OnCreated() override;

    Engine::Answer<bool> AfterSubmission(int level, Engine::Answer<bool> onComplete);
    Engine::Answer<> AfterView();

    std::unique_ptr<ILeaderboardBackend> backend_;
    std::map<int, ScoreRows> cache_;
};

}  // namespace Velmora::Managers
