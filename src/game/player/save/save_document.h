#pragma once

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

/// A missing key takes its default and an unknown one is ignored. Throws for malformed JSON and for a
/// document that is not an object: then nothing of it can be taken.
SaveDocumentReading ReadSaveDocument(std::string_view text);

/// True when the text reads without a refusal.
bool IsWholeSaveDocument(std::string_view text);
