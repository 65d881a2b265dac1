#pragma once

#include <cstdint>
#include <string>

#include "engine/services/boards/board_score.h"
#include "engine/services/picture_answer.h"

namespace Velmora::Managers {

/// One row of a board.
class LeaderboardScoreData {
public:
    LeaderboardScoreData(int rank, std::string playerName, std::string playerId, std::int64_t scoreValue,
                         std::string formattedTime, std::int64_t date, std::string tag);
    explicit LeaderboardScoreData(const Engine::BoardScore& score);

    /// 1 is the best.
    int Rank() const { return rank_; }
    const std::string& PlayerName() const { return playerName_; }
    const std::string& PlayerId() const { return playerId_; }
    /// Milliseconds.
    std::int64_t ScoreValue() const { return scoreValue_; }
    const std::string& FormattedTime() const { return formattedTime_; }
    /// Unix time.
    std::int64_t Date() const { return date_; }
    /// "R" and the respawn count, or empty.
    const std::string& Tag() const { return tag_; }

    /// Rows carry no pictures.
    void LoadPlayerAvatar(const Engine::PictureAnswer& onLoaded) const { onLoaded(nullptr); }

private:
    int rank_;
    std::string playerName_;
    std::string playerId_;
    std::int64_t scoreValue_;
    std::string formattedTime_;
    std::int64_t date_;
    std::string tag_;
};

}  // namespace Velmora::Managers
