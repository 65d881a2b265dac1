/*
 * Checks that a game killed at a random moment of saving still finds a complete record afterwards.
 * The parent forks a child that saves ever higher numbers and publishes the last confirmed one
 * through shared memory. It then kills the child, restarts the game and compares what loads. With
 * N confirmed, the file may hold N or already N + 1, so both pass.
 */
#include <csignal>
#include <random>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/player/register_player.h"
#include "game/player/save/data_manager.h"
#include "support/harness.h"
#include "support/matchers.h"

namespace {

/// Spans several pages of the file, and shows its number throughout.
GameSaveData Numbered(int number) {
    GameSaveData data{.totalRacesCompleted = number};
    for (int level = 1; level <= 40; ++level) data.levelRecords.emplace_back(level).completionCount = number;
    return data;
}

[[noreturn]] void SaveForever(Testing::Harness& game, std::atomic<int>& confirmed) {
    close(STDERR_FILENO);
    game.Restart();
    DataManager& data = *DataManager::Instance();
    do {
        // Raised only once the save of this number has succeeded, or after loading it on the first
        // pass.
        confirmed = data.CurrentData().totalRacesCompleted;
        data.CurrentData() = Numbered(confirmed + 1);
    } while (data.SaveData());
    _exit(1);
}

// For a longer trial, add --gtest_repeat=40.
TEST(KilledWhileSaving, LeavesTheOldOrTheNewDocument) {
    Testing::Harness game({&RegisterPlayer});
    DataManager::Instance()->CurrentData() = Numbered(0);
    ASSERT_TRUE(DataManager::Instance()->SaveData());

    // Shared mapping, because the child's stores to ordinary memory would stay invisible to the
    // parent after the fork.
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& confirmed = *new (shared) std::atomic<int>;
    std::mt19937 random(std::random_device{}());
    for (int kills = 0; kills < 25; ++kills) {
        game.runtime.reset();
        // Marks a child that has not loaded yet, since real numbers start at 0.
        confirmed = -1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(game, confirmed);
        // A child that exits early makes waitpid return non-zero, which ends the wait with a
        // failure instead of spinning forever.
        int status = 0;
        while (confirmed < 0) ASSERT_EQ(waitpid(child, &status, WNOHANG), 0);
        usleep(random() % 40'000);
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        game.Restart();
        const GameSaveData& found = DataManager::Instance()->CurrentData();
        ASSERT_TRUE(found == Numbered(confirmed) || found == Numbered(confirmed + 1));
    }
    munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
