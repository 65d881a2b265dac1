/*
 * Tells whether a leaderboard row belongs to the signed-in player by comparing ids; without a
 * sign-in, or with an empty id, no row matches.
 */
#include "game/menu/boards/own_row.h"

#include "game/player/auth/authentication_manager.h"

namespace Velmora::Menu {

bool IsOwnRow(const Managers::LeaderboardScoreData& row) {
    const auto signIn = AuthenticationManager::Instance();
    const auto player = signIn ? signIn->LocalPlayer() : std::nullopt;
    return player && !player->Id().empty() && player->Id() == row.PlayerId();
}

}  // namespace Velmora::Menu
