#pragma once

#include <string_view>
#include <vector>

#include "game/player/singleton.h"
#include "game/race/progression/map_data.h"

struct LevelRecord;

/// Holds the level catalogue, and turns each finished race into a record, a score and an unlock.
class ProgressionManager : public Singleton<ProgressionManager> {
public:
    using Map = Engine::AssetRef<Velmora::Menu::MapData>;

    static void Describe(Engine::Type<ProgressionManager>& type);

    /// By the save record alone: the catalogue need not have such a level.
    bool IsLevelUnlocked(int levelNumber) const;

    /// The first entry that matches, or nothing.
    Map GetMapData(int levelNumber) const;
    Map GetCurrentMapData() const;

    // Each gives -1 when there is none.
    int GetCurrentLevelNumber() const;
    float GetBestTime(int levelNumber) const;
    int GetBestRespawns(int levelNumber) const;

    const LevelRecord* GetLevelRecord(int levelNumber) const;

    /// A time of 0 means that no clock ran: the next level is unlocked, but nothing is recorded.
    void CompleteLevel(int levelNumber, float completionTime, int respawnCount);

    /// With the time and the respawns of the running race.
    void CompleteLevel(int levelNumber);

    void ResetProgress();
    void UnlockAllLevels();

    float LastCompletionTime() const { return lastCompletionTime; }
    int LastRespawnCount() const { return lastRespawnCount; }
    bool WasNewBest() const { return wasNewBest; }

    std::vector<Map> allMaps;
    bool submitToLeaderboard = true;

private:
    void OnCreated() override;

    /// Says what is wrong with the catalogue, and refuses one in which two levels share a number, since they
    /// would share a save record, an unlock and a board.
    void CheckCatalogue();
    void OnSceneLoaded();
    void HandleRaceFinished();
    void SubmitScore(int levelNumber);
    void HandleScoreSubmitted(int levelNumber, bool success);
    bool IsConfigured(std::string_view otherwise) const;
    Map FindCurrentMap() const;

    float lastCompletionTime = 0.0f;  ///< Seconds.
    int lastRespawnCount = 0;
    bool wasNewBest = false;
    /// The refusal has said why the catalogue is empty, and nothing says it again.
    bool isRefused_ = false;
};
