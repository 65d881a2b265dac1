/*
 * Finds and updates per-level results inside a player's record. Searches run from the front, so
 * the first entry with a number is the one read and changed, and a completion for an unknown level
 * appends one. The getters turn an unset best into -1.
 */
#include "game/player/save/game_save_data.h"

#include <algorithm>

#include "engine/scene/game_time.h"

namespace {

/// A stored counter may already stand at the top.
void CountUp(int& counter) {
    // At the largest int the count stays put, because going past it would be undefined behaviour.
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

template <class T>
bool Improve(T& best, T result) {
    // An equal result is no improvement. An unset best is its type's largest value, so a first
    // time of 75.5 wins.
    const bool isBetter = result < best;
    if (isBetter) best = result;
    return isBetter;
}

}  // namespace

const LevelRecord* GameSaveData::FindLevelRecord(int levelNumber) const {
    const auto found = std::ranges::find(levelRecords, levelNumber, &LevelRecord::levelNumber);
    return found == levelRecords.end() ? nullptr : &*found;
}

LevelRecord& GameSaveData::GetOrCreateLevelRecord(int levelNumber) {
    const auto found = std::ranges::find(levelRecords, levelNumber, &LevelRecord::levelNumber);
    return found == levelRecords.end() ? levelRecords.emplace_back(levelNumber) : *found;
}

bool GameSaveData::UpdateLevelRecord(int levelNumber, float completionTime, int respawnCount) {
    LevelRecord& record = GetOrCreateLevelRecord(levelNumber);
    record.lastTime = completionTime;
    record.lastRespawns = respawnCount;
    CountUp(record.completionCount);
    record.lastPlayedTimestamp = Engine::Time::UnixNow();

    // Both bests are updated before the results are combined: calling them inside the || would
    // skip the respawns after a faster time.
    const bool isFaster = Improve(record.bestTime, completionTime);
    const bool isCleaner = Improve(record.bestRespawns, respawnCount);
    CountUp(totalRacesCompleted);
    return isFaster || isCleaner;
}

float GameSaveData::GetBestTime(int levelNumber) const {
    const LevelRecord* record = FindLevelRecord(levelNumber);
    return record && record->bestTime != LevelRecord::NoBestTime ? record->bestTime : -1.0f;
}

int GameSaveData::GetBestRespawns(int levelNumber) const {
    const LevelRecord* record = FindLevelRecord(levelNumber);
    return record && record->bestRespawns != LevelRecord::NoBestRespawns ? record->bestRespawns : -1;
}
