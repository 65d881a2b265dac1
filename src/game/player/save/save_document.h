#pragma once

#include <string>
#include <string_view>

#include "game/player/save/game_save_data.h"

/// Pretty-printed JSON with every field in declared order. Throws for a float that is not finite.
std::string WriteSaveDocument(const GameSaveData& data);

/// A missing key takes its default and an unknown one is ignored. Throws for malformed JSON, a value
/// of the wrong type and a number that its field cannot hold.
GameSaveData ReadSaveDocument(std::string_view text);
