/*
 * Checks a three-way merge of save data: counts gain what ours added since the base, bests keep
 * the better value, and each setting comes from the side that changed it.
 */
#include "game/player/save/save_merge.h"

#include "support/matchers.h"

namespace {

LevelRecord Completed(int level, float best, int bestRespawns, int count, std::int64_t lastPlayed) {
    LevelRecord record(level);
    // Sets last equal to best, so a record where the two differ must be adjusted after the call.
    record.bestTime = record.lastTime = best;
    record.bestRespawns = record.lastRespawns = bestRespawns;
    record.completionCount = count;
    record.lastPlayedTimestamp = lastPlayed;
    return record;
}

// Since `base`, another copy raced levels 1 and 2 and turned the music down; this one raced levels 1 and
// 3 and turned the sounds down.
TEST(SaveMerge, AddsOurChangesToTheStoredRecordByItsOwnRules) {
    const GameSaveData base{.highestUnlockedLevel = 2,
                            .levelRecords = {Completed(1, 60.0f, 3, 1, 100)},
                            .totalRacesCompleted = 1};
    GameSaveData stored = base;
    stored.highestUnlockedLevel = 3;
    stored.levelRecords = {Completed(1, 55.0f, 3, 2, 200), Completed(2, 80.0f, 0, 1, 210)};
    stored.settings.musicVolume = 0.2f;
    stored.totalRacesCompleted = 3;
    GameSaveData ours = base;
    ours.levelRecords = {Completed(1, 58.0f, 1, 2, 150), Completed(3, 70.0f, 4, 1, 160)};
    ours.settings.soundsVolume = 0.5f;
    ours.totalRacesCompleted = 3;

    const GameSaveData merged = MergeSaveData(stored, ours, base);
    EXPECT_EQ(merged.highestUnlockedLevel, 3);
    // Ours added 3 - 1 = 2 races since the base, which go onto the stored 3.
    EXPECT_EQ(merged.totalRacesCompleted, 5);
    EXPECT_TRUE(merged.settings == (SettingsData{0.2f, 0.5f, GraphicsQuality::Medium}));
    ASSERT_EQ(merged.levelRecords.size(), 3u);
    // Last time and respawns come from the later play, 200 against 150; only the best respawns
    // come from ours.
    LevelRecord first = Completed(1, 55.0f, 3, 3, 200);
    first.bestRespawns = 1;
    EXPECT_TRUE(merged.levelRecords[0] == first);
    EXPECT_TRUE(merged.levelRecords[1] == stored.levelRecords[1]);
    EXPECT_TRUE(merged.levelRecords[2] == ours.levelRecords[1]);

    // A side that still equals the base adds nothing, so the other comes back unchanged.
    EXPECT_TRUE(MergeSaveData(base, ours, base) == ours);
    EXPECT_TRUE(MergeSaveData(stored, base, base) == stored);
}

}  // namespace
