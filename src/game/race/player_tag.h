#pragma once

#include <string_view>

/// The tag by which the game knows the player's car.
inline constexpr std::string_view PlayerTag = "Player";
