#pragma once

#include "game/player/leaderboard/leaderboard_score_data.h"

namespace Velmora::Menu {

/// Whether the row is the signed-in player's.
bool IsOwnRow(const Managers::LeaderboardScoreData& row);

}  // namespace Velmora::Menu
