/*
 * Lists a race's states; the names match them by position, so keep both orders alike.
 */
#pragma once

#include <array>

enum class GameState { Initialization, Countdown, Racing, Paused, Finished, Losing, Tutorial };

constexpr auto EnumNames(GameState) {
    return std::array{"Initialization", "Countdown", "Racing", "Paused", "Finished", "Losing", "Tutorial"};
}
