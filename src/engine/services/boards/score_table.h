#pragma once

#include "engine/services/boards/board_score.h"
#include "engine/services/storage/database.h"

namespace Engine {

/// The boards as the service file holds them.
class ScoreTable {
public:
    static constexpr int PageSize = 25;

    explicit ScoreTable(Database& service) : service_(service) {}

    /// Adding the same score again changes nothing.
    void Add(const std::string& board, const BoardScore& score);

    /// Each player's lowest value since that Unix time, best first.
    BoardScores Ranking(const std::string& board, std::int64_t since);

    /// Those that have a score, in the order people count: "level_2" before "level_10".
    std::vector<std::string> BoardIds();

    /// The page around a player who has no score is empty.
    static BoardScores Page(const BoardScores& ranking, BoardPage page, const std::string& player);

private:
    Database& service_;
};

}  // namespace Engine
