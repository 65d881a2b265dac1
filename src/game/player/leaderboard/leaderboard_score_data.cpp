/*
 * Builds a row either from ready values or from an engine score. The time text comes from
 * LeaderboardManager, whose header itself reaches this class's header, so that include belongs in
 * the source file.
 */
#include "game/player/leaderboard/leaderboard_score_data.h"

#include "game/player/leaderboard/leaderboard_manager.h"

namespace Velmora::Managers {

LeaderboardScoreData::LeaderboardScoreData(int rank, std::string playerName, std::string playerId,
                                           std::int64_t scoreValue, std::string formattedTime,
                                           std::int64_t date, std::string tag)
    : rank_(rank),
      playerName_(std::move(playerName)),
      playerId_(std::move(playerId)),
      scoreValue_(scoreValue),
      formattedTime_(std::move(formattedTime)),
      date_(date),
      tag_(std::move(tag)) {}

// The value is kept raw and also as text: 75500 is stored with "01:15:50". A player without a name
// is shown as "Unknown".
LeaderboardScoreData::LeaderboardScoreData(const Engine::BoardScore& score)
    : LeaderboardScoreData(score.rank, score.player.name.empty() ? "Unknown" : score.player.name,
                           score.player.id, score.value, LeaderboardManager::FormatScoreAsTime(score.value),
                           score.reportedAt, score.tag) {}

}  // namespace Velmora::Managers
