/*
 * Merges two diverged save records against their common ancestor, starting from a copy of the
 * stored one and folding this copy's changes in field by field. MergeSaveDocuments parses three
 * texts, passes the records to MergeSaveData and writes the result back as text. Counters go
 * through AddCounted, plain values through KeepOwnChange and level records through MergeLevel.
 */
#include "game/player/save/save_merge.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/player/save/save_document.h"

namespace {

/// What `ours` counted beyond `base`, added to `merged`, which stops at the top as a counter does.
void AddCounted(int& merged, int ours, int base) {
    // The difference and the sum are taken in 64 bits, so neither overflows. With merged 12, ours
    // 10 and base 7 the result is 15; with ours 5 the difference is held at 0 and merged stays 12.
    const std::int64_t counted = std::max<std::int64_t>(0, std::int64_t{ours} - base);
    merged = static_cast<int>(std::min<std::int64_t>(std::numeric_limits<int>::max(), merged + counted));
}

template <class T>
void KeepOwnChange(T& merged, const T& ours, const T& base) {
    // Ours wins when both sides changed. With base 0.7 and stored 0.5, ours 0.7 leaves 0.5, while
    // ours 0.9 gives 0.9.
    if (!(ours == base)) merged = ours;
}

void MergeLevel(LevelRecord& merged, const LevelRecord& ours, const LevelRecord& base) {
    merged.bestTime = std::min(merged.bestTime, ours.bestTime);
    merged.bestRespawns = std::min(merged.bestRespawns, ours.bestRespawns);
    AddCounted(merged.completionCount, ours.completionCount, base.completionCount);
    // The three fields move together, so the last time and respawns belong to the same run. Ours
    // wins a tie.
    if (ours.lastPlayedTimestamp >= merged.lastPlayedTimestamp) {
        merged.lastTime = ours.lastTime;
        merged.lastRespawns = ours.lastRespawns;
        merged.lastPlayedTimestamp = ours.lastPlayedTimestamp;
    }
}

}  // namespace

GameSaveData MergeSaveData(const GameSaveData& stored, const GameSaveData& ours, const GameSaveData& base) {
    // More than a shortcut: taking ours whole lets a lowered value or a removed level survive,
    // which the maximum and the copy of `stored` below would undo.
    if (stored == base) return ours;
    GameSaveData merged = stored;
    merged.highestUnlockedLevel = std::max(stored.highestUnlockedLevel, ours.highestUnlockedLevel);
    for (const LevelRecord& record : ours.levelRecords) {
        // Only the first record of a number is ever read or updated.
        if (&record != ours.FindLevelRecord(record.levelNumber)) continue;
        const LevelRecord* before = base.FindLevelRecord(record.levelNumber);
        // Skipping an unchanged level also keeps GetOrCreateLevelRecord from bringing back one
        // that the stored record no longer has.
        if (before && *before == record) continue;
        MergeLevel(merged.GetOrCreateLevelRecord(record.levelNumber), record,
                   before ? *before : LevelRecord(record.levelNumber));
    }
    AddCounted(merged.totalRacesCompleted, ours.totalRacesCompleted, base.totalRacesCompleted);

    KeepOwnChange(merged.version, ours.version, base.version);
    KeepOwnChange(merged.settings.musicVolume, ours.settings.musicVolume, base.settings.musicVolume);
    KeepOwnChange(merged.settings.soundsVolume, ours.settings.soundsVolume, base.settings.soundsVolume);
    KeepOwnChange(merged.settings.graphicsQuality, ours.settings.graphicsQuality,
                  base.settings.graphicsQuality);
    KeepOwnChange(merged.musicVolume, ours.musicVolume, base.musicVolume);
    KeepOwnChange(merged.sfxVolume, ours.sfxVolume, base.sfxVolume);
    KeepOwnChange(merged.tutorialCompleted, ours.tutorialCompleted, base.tutorialCompleted);
    KeepOwnChange(merged.totalPlayTime, ours.totalPlayTime, base.totalPlayTime);
    return merged;
}

std::string MergeSaveDocuments(std::string_view base, std::string_view ours, std::string_view theirs) {
    const auto read = [](std::string_view text) {
        return text.empty() ? GameSaveData{} : ReadSaveDocument(text).data;
    };
    // The order of arguments flips here: `theirs` takes the place of the stored record.
    return WriteSaveDocument(MergeSaveData(read(theirs), read(ours), read(base)));
}
