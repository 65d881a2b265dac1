/*
 * Runs several copies of the game as forked processes on one data folder and checks that no race
 * is lost or counted twice. Each test first stores a career and takes its runtime down, then
 * forks, and every process starts a runtime of its own. An atomic in shared memory sets the order
 * of their steps. The children report through their exit status, and the parent restarts at the
 * end to read what was stored.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/storage/database.h"
#include "game/player/register_player.h"
#include "game/player/save/data_manager.h"
#include "support/harness.h"
#include "support/matchers.h"

namespace {

// Blocks until the child ends. A child killed by a signal fails the check too, since WIFEXITED is
// then false.
void ExpectToExitSaved(pid_t copy) {
    int status = 0;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

/// How far the two copies have come, in memory that both processes share.
enum class Step { Started, BothLoaded, FirstSaved };

[[noreturn]] void SecondCopy(Testing::Harness& game, std::atomic<Step>& step) {
    game.Restart();
    // The career must be loaded before the first copy saves, so that this copy later saves from an
    // outdated record.
    DataManager::Instance();
    step = Step::BothLoaded;
    while (step != Step::FirstSaved) usleep(1000);
    const bool saved =
        DataManager::Instance()->RecordLevelCompletion(2, 50.0f, 1) && DataManager::Instance()->SaveData();
    // _exit runs no destructors, so the runtime is taken down by hand. Returning instead would let
    // the child carry on with the parent's test run.
    game.runtime.reset();
    _exit(saved ? 0 : 1);
}

// Both load the same career, then each finishes a race and saves.
TEST(TwoCopiesOfTheGame, OnOneDataFolderEachCountEveryRace) {
    Testing::Harness game({&RegisterPlayer});
    DataManager::Instance()->RecordLevelCompletion(1, 40.0f, 0);
    game.runtime.reset();

    // Must be mapped before the fork: ordinary memory would be copied, and neither process would
    // see the other's steps.
    void* shared =
        mmap(nullptr, sizeof(std::atomic<Step>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& step = *new (shared) std::atomic<Step>(Step::Started);
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) SecondCopy(game, step);
    game.Restart();
    DataManager::Instance();
    while (step != Step::BothLoaded) usleep(1000);
    DataManager::Instance()->RecordLevelCompletion(1, 30.0f, 2);
    step = Step::FirstSaved;
    ExpectToExitSaved(second);
    munmap(shared, sizeof(std::atomic<Step>));

    game.Restart();
    const GameSaveData& record = DataManager::Instance()->CurrentData();
    // One race before the fork and one in each copy: 1 + 1 + 1 = 3.
    EXPECT_EQ(record.totalRacesCompleted, 3);
    ASSERT_EQ(record.levelRecords.size(), 2u);
    EXPECT_EQ(record.levelRecords[0].completionCount, 2);
    // The bests of level 1 come from different races: 30 s from the one with 2 respawns, 0
    // respawns from the one of 40 s.
    EXPECT_EQ(record.GetBestTime(1), 30.0f);
    EXPECT_EQ(record.GetBestRespawns(1), 0);
    EXPECT_EQ(record.GetBestTime(2), 50.0f);
}

/// Each copy finishes its races as soon as all have started, so that their saves overlap.
[[noreturn]] void RaceAlongside(Testing::Harness& game, std::atomic<int>& started, int copies, int races) {
    game.Restart();
    DataManager& data = *DataManager::Instance();
    // With synchronisation off, the count rests on the copies' own saves to the shared folder.
    data.enableCloudSync = false;
    // Each copy counts itself in and waits for the rest, so none races before all have loaded.
    ++started;
    while (started < copies) usleep(100);
    bool saved = true;
    for (int race = 0; race < races; ++race) {
        data.RecordLevelCompletion(1, 40.0f, 0);
        // Checked after every race, so one that was not stored at once fails the copy even if a
        // later save succeeds.
        saved = saved && !data.HasUnstoredChanges();
    }
    game.runtime.reset();
    _exit(saved ? 0 : 1);
}

TEST(TwoCopiesOfTheGame, FourSavingAtOnceCountEveryRace) {
    constexpr int Copies = 4;
    constexpr int Races = 15;
    Testing::Harness game({&RegisterPlayer});
    DataManager::Instance()->RecordLevelCompletion(1, 40.0f, 0);
    game.runtime.reset();

    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& started = *new (shared) std::atomic<int>(0);
    std::vector<pid_t> children;
    for (int copy = 0; copy < Copies; ++copy) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Never returns, so only the parent goes on forking.
        if (child == 0) RaceAlongside(game, started, Copies, Races);
        children.push_back(child);
    }
    for (const pid_t child : children) ExpectToExitSaved(child);
    munmap(shared, sizeof(std::atomic<int>));

    game.Restart();
    const GameSaveData& record = DataManager::Instance()->CurrentData();
    // 1 + 4 * 15 = 61; a save that overwrote another copy's would leave fewer.
    EXPECT_EQ(record.totalRacesCompleted, 1 + Copies * Races);
    ASSERT_EQ(record.levelRecords.size(), 1u);
    EXPECT_EQ(record.levelRecords[0].completionCount, 1 + Copies * Races);
}

/// How far the two copies over a damaged text have come.
enum class Turn { Started, FirstSavedOverTheDamage, SecondLoaded, FirstSynchronized };

// Starts its runtime only once the first copy has saved, so it loads that record and not the
// damaged text. It then holds still while the first synchronises, and races from a record loaded
// before that.
[[noreturn]] void RaceAfterTheFirst(Testing::Harness& game, std::atomic<Turn>& turn) {
    while (turn != Turn::FirstSavedOverTheDamage) usleep(1000);
    game.Restart();
    DataManager::Instance();
    turn = Turn::SecondLoaded;
    while (turn != Turn::FirstSynchronized) usleep(1000);
    DataManager::Instance()->RecordLevelCompletion(1, 50.0f, 0);
    game.RunFor(0.1f);
    const bool stored = !DataManager::Instance()->HasUnstoredChanges();
    game.runtime.reset();
    _exit(stored ? 0 : 1);
}

// The first copy saves its race over a text that neither can read, the second loads what it saved, the first
// synchronises and the second races.
TEST(TwoCopiesOfTheGame, OverADamagedTextEachCountEachRaceOnce) {
    Testing::Harness game({&RegisterPlayer});
    for (int race = 0; race < 8; ++race) DataManager::Instance()->RecordLevelCompletion(1, 40.0f, 0);
    // Gives the eight races time to reach the service, since the device's text is about to be
    // ruined.
    game.RunFor(0.1f);
    game.runtime.reset();
    Engine::Database::Patience patience = Engine::Database::UsualPatience;
    // Leaves every entry as JSON that cannot be parsed. The temporary connection closes at the end
    // of the statement, before the fork.
    Engine::Database(game.settings.dataFolder / "device.db", "", patience)
        .Run("UPDATE entries SET text = '{ torn'");

    void* shared =
        mmap(nullptr, sizeof(std::atomic<Turn>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& turn = *new (shared) std::atomic<Turn>(Turn::Started);
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) RaceAfterTheFirst(game, turn);
    game.Restart();
    DataManager::Instance()->RecordLevelCompletion(1, 45.0f, 0);
    turn = Turn::FirstSavedOverTheDamage;
    while (turn != Turn::SecondLoaded) usleep(1000);
    game.RunFor(0.1f);
    turn = Turn::FirstSynchronized;
    ExpectToExitSaved(second);
    munmap(shared, sizeof(std::atomic<Turn>));

    game.Restart();
    game.RunFor(0.1f);
    const GameSaveData& record = DataManager::Instance()->CurrentData();
    // Eight races from before the damage and one from each copy. Taking the eight in twice would
    // give more than 10, and losing them fewer.
    EXPECT_EQ(record.totalRacesCompleted, 10);
    ASSERT_EQ(record.levelRecords.size(), 1u);
    EXPECT_EQ(record.levelRecords[0].completionCount, 10);
}

}  // namespace
