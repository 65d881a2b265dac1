#pragma once

#include <string>
#include <vector>

#include "game/player/save/level_record.h"
#include "game/player/save/settings_data.h"

/// All that is kept of a player. The fields that nothing reads keep stored documents in one shape.
struct GameSaveData {
    std::string version = "1.0";
    int highestUnlockedLevel = 1;
    std::vector<LevelRecord> levelRecords;  ///< In the order of first completion.
    SettingsData settings;
    float musicVolume = 1.0f;  ///< Obsolete: Use settings.musicVolume instead
    float sfxVolume = 1.0f;    ///< Obsolete: Use settings.soundsVolume instead
    bool tutorialCompleted = false;
    int totalRacesCompleted = 0;
    float totalPlayTime = 0.0f;

    /// The first with that number, or null.
    const LevelRecord* FindLevelRecord(int levelNumber) const;
    LevelRecord& GetOrCreateLevelRecord(int levelNumber);

    /// Records one completion. True if it set a new best time or a new best respawn count.
    bool UpdateLevelRecord(int levelNumber, float completionTime, int respawnCount);

    /// -1 while there is no best.
    float GetBestTime(int levelNumber) const;
    int GetBestRespawns(int levelNumber) const;

    bool operator==(const GameSaveData&) const = default;
};
