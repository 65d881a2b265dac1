/*
 * Turns a level into a board id and a race time into a whole-number score, then passes the request
 * to the backend. Answers to submissions and top-score loads are wrapped on the way, so that the
 * events and the row cache are brought up to date before the caller hears of the result. The cache
 * is keyed by level alone and is filled only by top-score loads.
 */
#include "game/player/leaderboard/leaderboard_manager.h"

#include <cmath>
#include <limits>

#include "game/player/leaderboard/mobile_leaderboard_backend.h"
#include "game/player/race_time_text.h"

using namespace Engine;

namespace Velmora::Managers {
namespace {

/// Whole milliseconds. A time that 64 bits cannot hold counts as the worst there is.
std::int64_t ScoreOf(float seconds) {
    // Fractions of a millisecond are cut off, not rounded.
    const float milliseconds = seconds * 1000.0f;
    // The bound is 2 to the power of 63, one past the largest 64-bit value; casting a float that
    // large would be undefined. NaN fails the comparison too and so becomes the maximum.
    const bool fits = std::abs(milliseconds) < 0x1p63f;
    return fits ? static_cast<std::int64_t>(milliseconds) : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

void LeaderboardManager::Describe(Type<LeaderboardManager>& type) {
    type.Heading("Settings");
    type.Field("leaderboardIdPrefix", &LeaderboardManager::leaderboardIdPrefix);
    type.Field("defaultTimeScope", &LeaderboardManager::defaultTimeScope);
    type.Field("maxScoresToLoad", &LeaderboardManager::maxScoresToLoad);
}

// Submissions, loads and views use backend_ without a check, so they must come after this.
// HasUnsentScores alone tests the pointer.
void LeaderboardManager::OnCreated() {
    Singleton::OnCreated();
    backend_ = std::make_unique<MobileLeaderboardBackend>();
}

std::string LeaderboardManager::GetLeaderboardId(int level) const {
    return fmt::format("{}{}", leaderboardIdPrefix, level);
}

// With the default prefix, level 3 in 12.5 seconds with 2 respawns goes to "level_3" as 12500 with
// the tag "R2".
void LeaderboardManager::SubmitScoreWithTag(int level, float seconds, int respawns, Answer<bool> onComplete) {
    backend_->SubmitScoreWithTag(GetLeaderboardId(level), ScoreOf(seconds), fmt::format("R{}", respawns),
                                 AfterSubmission(level, std::move(onComplete)));
}

void LeaderboardManager::SubmitScore(int level, float seconds, Answer<bool> onComplete) {
    backend_->SubmitScore(GetLeaderboardId(level), ScoreOf(seconds),
                          AfterSubmission(level, std::move(onComplete)));
}

Answer<bool> LeaderboardManager::AfterSubmission(int level, Answer<bool> onComplete) {
    const auto finish = [this, level, onComplete](bool success) {
        // Listeners of the event can still read the old cached rows; onComplete runs after they
        // are dropped. A failure leaves them in place.
        OnScoreSubmitted.Raise(level, success);
        if (success) ClearCache(level);
        onComplete(success);
    };
    return {this, finish};
}

void LeaderboardManager::LoadTopScores(int level, RowsAnswer onLoaded) {
    LoadTopScores(level, defaultTimeScope, std::move(onLoaded));
}

void LeaderboardManager::LoadTopScores(int level, LeaderboardTimeScope scope, RowsAnswer onLoaded) {
    const auto finish = [this, level, onLoaded](const std::optional<ScoreRows>& rows) {
        if (rows) {
            // The scope is not part of the key: loading Today after AllTime replaces the level's
            // rows.
            cache_[level] = *rows;
            OnScoresLoaded.Raise(level, *rows);
        }
        onLoaded(rows);
    };
    backend_->LoadTopScores(GetLeaderboardId(level), scope, maxScoresToLoad, {this, finish});
}

void LeaderboardManager::LoadPlayerCenteredScores(int level, RowsAnswer onLoaded) {
    LoadPlayerCenteredScores(level, defaultTimeScope, std::move(onLoaded));
}

// The caller's answer goes straight through, so these rows neither enter the cache nor raise
// OnScoresLoaded.
void LeaderboardManager::LoadPlayerCenteredScores(int level, LeaderboardTimeScope scope,
                                                  RowsAnswer onLoaded) {
    backend_->LoadPlayerCenteredScores(GetLeaderboardId(level), scope, maxScoresToLoad, std::move(onLoaded));
}

// Returns a copy. std::nullopt means nothing is cached, while an empty list is a cached load
// without rows.
std::optional<ScoreRows> LeaderboardManager::GetCachedScores(int level) const {
    const auto cached = cache_.find(level);
    return cached == cache_.end() ? std::nullopt : std::optional(cached->second);
}

void LeaderboardManager::ClearCache(std::optional<int> level) {
    if (level) {
        cache_.erase(*level);
    } else {
        cache_.clear();
    }
}

void LeaderboardManager::ShowLeaderboardUI(int level, std::optional<LeaderboardTimeScope> scope) {
    backend_->ShowLeaderboardUI(GetLeaderboardId(level), scope.value_or(defaultTimeScope), AfterView());
}

void LeaderboardManager::ShowAllLeaderboards(std::optional<LeaderboardTimeScope> scope) {
    backend_->ShowAllLeaderboardsUI(scope.value_or(defaultTimeScope), AfterView());
}

Answer<> LeaderboardManager::AfterView() {
    return {this, [this] { OnLeaderboardUIClosed.Raise(); }};
}

std::string LeaderboardManager::FormatScoreAsTime(std::int64_t milliseconds) {
    return RaceTimeText(static_cast<float>(milliseconds) / 1000.0f);
}

}  // namespace Velmora::Managers
