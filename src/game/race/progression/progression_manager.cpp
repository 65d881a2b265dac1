/*
 * Keeps the level catalogue and acts on the end of each race. At creation it checks the catalogue
 * and limits the saved unlocks; after each scene load it subscribes to that scene's GameManager.
 * When a race finishes, the active scene's name picks the level, and CompleteLevel keeps the
 * result for the finish panel, records it, submits a score and unlocks the next level. Progress
 * itself lives in DataManager's save record, which has to exist for the record look-ups and for
 * completing a level.
 */
#include "game/race/progression/progression_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/player/save/data_manager.h"
#include "game/race/game_manager.h"
#include "game/race/hud/race_timer_ui.h"
#include "game/race/progression/catalogue_faults.h"
#include "game/race/progression/level_after.h"
#include "game/race/track/respawn_script.h"

using namespace Engine;
using Velmora::Managers::LeaderboardManager;

namespace {

// Gives the live record, not a copy, so writing through it changes the progress in memory. Whoever
// writes calls SaveData afterwards.
GameSaveData& SaveRecord() {
    return DataManager::Instance()->CurrentData();
}

float RaceTime() {
    // The HUD, and the clock with it, has been hidden by the time the race is reported finished.
    if (const auto clock = World::Find<Corvane::RaceTimerUI>(Search::IncludeInactive))
        return clock->CurrentTime();
    Log::Warning("ProgressionManager: Could not find RaceTimerUI to get completion time.");
    // CompleteLevel takes 0 to mean that there is no time to record.
    return 0.0f;
}

int RaceRespawns() {
    if (const auto respawn = World::Find<RespawnScript>()) return respawn->RespawnCount();
    Log::Warning("ProgressionManager: Could not find RespawnScript to get respawn count.");
    return 0;
}

void UnlockLevelAfter(int levelNumber) {
    // Copied before the write, so that the test further down still compares with the old value.
    // With a highest of 3, finishing 2 changes nothing, finishing 3 unlocks 4 and logs it, and
    // finishing 5 sets 6 without that message.
    const int highest = SaveRecord().highestUnlockedLevel;
    if (levelNumber < highest) return;
    SaveRecord().highestUnlockedLevel = LevelAfter(levelNumber);
    DataManager::Instance()->SaveData();
    if (levelNumber == highest)
        Log::Info("Level {} completed. Level {} unlocked!", levelNumber, LevelAfter(levelNumber));
}

/// The largest level number, from 0.
int LastLevel(const std::vector<ProgressionManager::Map>& maps) {
    // A catalogue without a positive number gives 0, so the level after it is 1.
    int last = 0;
    for (const ProgressionManager::Map& map : maps) {
        if (map) last = std::max(last, map->mapNumber);
    }
    return last;
}

}  // namespace

void ProgressionManager::Describe(Type<ProgressionManager>& type) {
    type.Heading("Configuration");
    type.Field("allMaps", &ProgressionManager::allMaps);
    type.Heading("Leaderboard");
    type.Field("submitToLeaderboard", &ProgressionManager::submitToLeaderboard);
    type.Command("Reset Progress", &ProgressionManager::ResetProgress);
    type.Command("Unlock All Levels", &ProgressionManager::UnlockAllLevels);
}

void ProgressionManager::OnCreated() {
    // Comes first, because the test for a duplicate relies on what the base class has decided.
    Singleton::OnCreated();
    // A duplicate is still there when its scene is reported loaded, and must not record the race again.
    if (IsDoomed()) return;
    Scenes::OnLoaded().Subscribe(this, &ProgressionManager::OnSceneLoaded);
    // Must run before the limit is set: a refused catalogue is emptied here, and the limit is then
    // skipped instead of cutting the player's unlocks down to level 1.
    CheckCatalogue();
    // Completing the last level unlocks one past it, and nothing unlocks more.
    if (!allMaps.empty()) DataManager::Instance()->LimitUnlocksTo(LevelAfter(LastLevel(allMaps)));
}

void ProgressionManager::CheckCatalogue() {
    for (const std::string& fault : NumberGaps(allMaps)) Log::Error("ProgressionManager: {}.", fault);
    for (const std::string& fault : MissingScenes(allMaps)) Log::Error("ProgressionManager: {}.", fault);
    // Gaps and missing scenes are only logged, since the other levels still work. A repeated
    // number is different, as results would land in the wrong level's record.
    const std::vector<std::string> repeats = RepeatedNumbers(allMaps);
    for (const std::string& fault : repeats) {
        Log::Error("ProgressionManager: {}, so the catalogue is refused and no race is recorded.", fault);
    }
    if (repeats.empty()) return;
    // With no entries left, each look-up finds nothing and HandleRaceFinished returns early; the
    // flag keeps them from also complaining that allMaps is not configured.
    allMaps.clear();
    isRefused_ = true;
}

void ProgressionManager::OnSceneLoaded() {
    const auto race = GameManager::Instance();
    if (!race) return;
    // If a further load finds the same GameManager, a second subscription would handle one finish
    // twice, so the old one is dropped first.
    race->OnRaceFinished.Unsubscribe(this);
    race->OnRaceFinished.Subscribe(this, &ProgressionManager::HandleRaceFinished);
}

// The argument ends the warning by saying what the caller does instead, as in "Returning -1". A
// refused catalogue also gives false, but without the warning.
bool ProgressionManager::IsConfigured(std::string_view otherwise) const {
    if (allMaps.empty() && !isRefused_)
        Log::Warning("ProgressionManager: allMaps is not configured. {}.", otherwise);
    return !allMaps.empty();
}

ProgressionManager::Map ProgressionManager::FindCurrentMap() const {
    // The active scene's name is the only link between a running race and its level, so of two
    // entries with the same scene the first wins.
    const auto found = std::ranges::find_if(
        allMaps, [](const Map& map) { return map && map->sceneName == Scenes::ActiveName(); });
    return found == allMaps.end() ? nullptr : *found;
}

ProgressionManager::Map ProgressionManager::GetMapData(int levelNumber) const {
    if (!IsConfigured("Returning null")) return nullptr;
    const auto found =
        std::ranges::find_if(allMaps, [&](const Map& map) { return map && map->mapNumber == levelNumber; });
    return found == allMaps.end() ? nullptr : *found;
}

ProgressionManager::Map ProgressionManager::GetCurrentMapData() const {
    return IsConfigured("Returning null") ? FindCurrentMap() : nullptr;
}

int ProgressionManager::GetCurrentLevelNumber() const {
    const Map map = IsConfigured("Returning -1") ? FindCurrentMap() : nullptr;
    return map ? map->mapNumber : -1;
}

bool ProgressionManager::IsLevelUnlocked(int levelNumber) const {
    // Unlocks are a single number, not a list: with a highest of 4, levels 1 to 4 are open and 5
    // is not.
    return SaveRecord().highestUnlockedLevel >= levelNumber;
}

float ProgressionManager::GetBestTime(int levelNumber) const {
    return SaveRecord().GetBestTime(levelNumber);
}

int ProgressionManager::GetBestRespawns(int levelNumber) const {
    return SaveRecord().GetBestRespawns(levelNumber);
}

const LevelRecord* ProgressionManager::GetLevelRecord(int levelNumber) const {
    return DataManager::Instance()->GetLevelRecord(levelNumber);
}

void ProgressionManager::HandleRaceFinished() {
    // Asked before the look-up, so that an empty catalogue is not reported as a scene that matches
    // no entry.
    if (allMaps.empty()) {
        if (!isRefused_) {
            Log::Error(
                "ProgressionManager: No MapData assigned! Cannot track progress. Please assign MapData "
                "assets in the Inspector.");
        }
        return;
    }
    const Map map = FindCurrentMap();
    if (!map) {
        Log::Warning("Current scene '{}' does not match any MapData in ProgressionManager.",
                     Scenes::ActiveName());
        return;
    }
    const float time = RaceTime();
    const int respawns = RaceRespawns();
    Log::Info("Race Finished on map: {} (Level {}) - Time: {:.2f}s, Respawns: {}", map->mapName,
              map->mapNumber, time, respawns);
    CompleteLevel(map->mapNumber, time, respawns);
}

void ProgressionManager::CompleteLevel(int levelNumber) {
    // Read into a variable first because C++ does not fix the order in which arguments are
    // evaluated, and both reads may log a warning.
    const float time = RaceTime();
    CompleteLevel(levelNumber, time, RaceRespawns());
}

void ProgressionManager::CompleteLevel(int levelNumber, float completionTime, int respawnCount) {
    // Set before anything else, since SubmitScore reads these fields and not the parameters.
    lastCompletionTime = completionTime;
    lastRespawnCount = respawnCount;
    // Cleared for each race, so that one without a time does not keep the new-best mark of the
    // race before.
    wasNewBest = false;
    if (completionTime > 0.0f) {
        wasNewBest =
            DataManager::Instance()->RecordLevelCompletion(levelNumber, completionTime, respawnCount);
        if (submitToLeaderboard) SubmitScore(levelNumber);
    }
    // Stands outside the test for a time, so a race without a clock still opens the next level.
    UnlockLevelAfter(levelNumber);
}

void ProgressionManager::SubmitScore(int levelNumber) {
    if (const auto boards = LeaderboardManager::Instance()) {
        // The level number is bound into the callback, so the answer names the level it belongs to
        // even if another race has been completed by then.
        boards->SubmitScoreWithTag(
            levelNumber, lastCompletionTime, lastRespawnCount,
            {this, std::bind_front(&ProgressionManager::HandleScoreSubmitted, this, levelNumber)});
    }
}

void ProgressionManager::HandleScoreSubmitted(int levelNumber, bool success) {
    if (success) {
        Log::Info("Score submitted to leaderboard for level {}", levelNumber);
    } else {
        Log::Warning("Failed to submit score to leaderboard for level {}", levelNumber);
    }
}

void ProgressionManager::ResetProgress() {
    const auto data = DataManager::Instance();
    if (!data) return;
    // Resets the saved data only; the last time, respawns and new-best mark kept here stay until
    // the next completion.
    data->ResetData();
    Log::Info("Progress Reset via Context Menu");
}

void ProgressionManager::UnlockAllLevels() {
    const auto data = DataManager::Instance();
    if (!data || !IsConfigured("Cannot unlock levels")) return;
    // For levels 1 to 6 this gives 7, the same as finishing level 6 and the same as the limit set
    // in OnCreated.
    SaveRecord().highestUnlockedLevel = LevelAfter(LastLevel(allMaps));
    data->SaveData();
    Log::Info("All Levels Unlocked via Context Menu");
}
