/*
 * Stores scores in the service's database and reads them back as ranked boards. Add drops rows
 * that can no longer be a player's best in any window, Ranking picks one row per player and
 * numbers them, and Page cuts a stretch out of that finished ranking, so its ranks are those of
 * the whole board.
 */
#include "engine/services/boards/score_table.h"

#include <algorithm>

namespace Engine {

// A slower but newer run is kept beside the best, as the player's lowest in a shorter window.
void ScoreTable::Add(const std::string& board, const BoardScore& score) {
    // With 50 at time 100 stored, adding 40 at time 200 deletes the 50. Adding 45 at time 300 then
    // keeps both, as a window from time 250 sees only the 45.
    service_.Run("DELETE FROM scores WHERE board = ? AND player = ? AND value > ? AND reported_at <= ?",
                 {board, score.player.id, score.value, score.reportedAt});
    // Skips a score that an equal or lower one, at least as new, already covers. The same score
    // sent twice finds itself here.
    constexpr const char* Insert = R"(
        INSERT INTO scores (board, player, value, reported_at, tag) SELECT ?1, ?2, ?3, ?4, ?5 WHERE NOT EXISTS (
            SELECT 1 FROM scores WHERE board = ?1 AND player = ?2 AND value <= ?3 AND reported_at >= ?4))";
    service_.Run(Insert, {board, score.player.id, score.value, score.reportedAt, score.tag});
}

BoardScores ScoreTable::Ranking(const std::string& board, std::int64_t since) {
    // The window is applied before the numbering, so place 1 is the player's best within it.
    // Numbering also leaves one row where a player has equal values, and the id settles ties
    // between players.
    constexpr const char* Select = R"(
        SELECT player, value, reported_at, tag FROM (
            SELECT *, row_number() OVER (PARTITION BY player ORDER BY value, reported_at) AS place
            FROM scores WHERE board = ? AND reported_at >= ?)
        WHERE place = 1 ORDER BY value, reported_at, id)";
    BoardScores ranking;
    for (const Database::Row& row : service_.Run(Select, {board, since})) {
        const int rank = static_cast<int>(ranking.size()) + 1;
        ranking.push_back({rank, {row.texts[0], row.texts[0]}, row.Integer(1), row.Integer(2), row.texts[3]});
    }
    return ranking;
}

std::vector<std::string> ScoreTable::BoardIds() {
    std::vector<std::string> ids;
    for (const Database::Row& row :
         service_.Run("SELECT DISTINCT board FROM scores ORDER BY length(board), board"))
        ids.push_back(row.texts[0]);
    return ids;
}

BoardScores ScoreTable::Page(const BoardScores& ranking, BoardPage page, const std::string& player) {
    const int count = static_cast<int>(ranking.size());
    const int length = std::min(count, PageSize);
    int first = 0;
    if (page == BoardPage::AroundPlayer) {
        const auto own =
            std::ranges::find(ranking, player, [](const BoardScore& score) { return score.player.id; });
        if (own == ranking.end()) return {};
        // Puts the player in the middle where possible. Of 100 scores, rank 40 starts at index 27
        // and shows ranks 28 to 52, rank 5 is pulled up to index 0, and rank 98 back to 75. With
        // fewer than a page the upper bound is 0.
        first = std::clamp(own->rank - 1 - PageSize / 2, 0, count - length);
    }
    return {ranking.begin() + first, ranking.begin() + first + length};
}

}  // namespace Engine
