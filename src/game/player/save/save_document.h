#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/save/game_save_data.h"

/// Pretty-printed JSON with every field in declared order. Throws for a float that is not finite.
std::string WriteSaveDocument(const GameSaveData& data);

struct SaveDocumentReading {
    GameSaveData data;
    /// One line for each value that could not be taken, naming its key: "'levelRecords[1].bestTime' is
    /// not a number". That field keeps its default, a level record that is not an object is left out,
    /// and the rest of the document stands.
    std::vector<std::string> refusals;

    bool IsWhole() const { return refusals.empty(); }
};

/// Bounds of stored values that only the running game knows. A value beyond one is refused as out of
/// range, so that an impossible record cannot win every merge for good.
struct SaveLimits {
    /// The highest level that may be unlocked: one past the last in the catalogue.
    int highestLevel = std::numeric_limits<int>::max();
    /// Unix time. A completion stamped later would give its level's last results for ever.
    std::int64_t latestTime = std::numeric_limits<std::int64_t>::max();
};

/// A missing key takes its default and an unknown one is ignored. Throws for malformed JSON and for a
/// document that is not an object: then nothing of it can be taken.
SaveDocumentReading ReadSaveDocument(std::string_view text, const SaveLimits& limits = {});

/// True when the text reads without a refusal.
bool IsWholeSaveDocument(std::string_view text, const SaveLimits& limits = {});
