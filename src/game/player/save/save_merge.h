#pragma once

#include <string>
#include <string_view>

#include "game/player/save/game_save_data.h"

/// What this copy of the game changed since the store held `base`, added to what the store holds now,
/// by the record's own rules: the bests are the least, the counts add up, the highest level unlocked is
/// the highest, the latest completion of a level gives its last results, and any other field that this
/// copy changed is this copy's. `ours` itself when the store still holds `base`.
GameSaveData MergeSaveData(const GameSaveData& stored, const GameSaveData& ours, const GameSaveData& base);

/// The same for stored documents, which must read whole: `base` is the one that both copies last held, and
/// an empty one stands for a fresh record.
std::string MergeSaveDocuments(std::string_view base, std::string_view ours, std::string_view theirs);
