#include "engine/services/storage/database.h"
#include "game/menu/menu_fixture.h"
#include "game/player/save/data_manager.h"
#include "support/lock_waits.h"

using namespace Engine;

namespace {

enum class Trouble {
    None,
    LockedUntilAfterTheQuit,
    LockedUntilJustBeforeTheQuit,
    DirectoryInItsPlace,
    LockedUntilTheNoticeStands
};

class SaveTrouble : public MenuTest {
protected:
    /// Starts on a device of its own, where `trouble` keeps device.db from being written.
    void StartWith(Trouble trouble) {
        const std::string device = fmt::format("device{}", static_cast<int>(trouble));
        game.settings.dataFolder = game.folder.Path() / device;
        std::filesystem::create_directories(game.settings.dataFolder);
        if (trouble == Trouble::DirectoryInItsPlace) std::filesystem::create_directory(DeviceFile());
        Start(device);
        if (trouble != Trouble::None && trouble != Trouble::DirectoryInItsPlace) {
            other.emplace(DeviceFile(), "", patience);
            other->Run("BEGIN EXCLUSIVE");
        }
        OpenMenu();
    }

    /// Keeps the service from taking the race in the device's place, until `other` goes too.
    void LockTheService() {
        service.emplace(OpenService());
        service->Run("BEGIN EXCLUSIVE");
    }

    void Unlock() {
        other.reset();
        service.reset();
    }

    std::filesystem::path DeviceFile() const { return game.settings.dataFolder / "device.db"; }
    bool IsNoticeShown() const { return game.Object("QuitNotice/Notice").IsActive(); }

    const Testing::LockWaits waits;  // So that a lock does not hold the test up for seconds.
    std::optional<Database> other;
    std::optional<Database> service;
};

TEST_F(SaveTrouble, TheMenuSaysWhileProgressCannotBeSavedOnThisDevice) {
    for (const auto& [trouble, line] :
         {std::pair{Trouble::None, ""},
          {Trouble::DirectoryInItsPlace, "Progress cannot be saved on this device"},
          {Trouble::LockedUntilAfterTheQuit, "Progress cannot be saved on this device"}}) {
        StartWith(trouble);
        EXPECT_EQ(Text("SaveWarning"), line) << static_cast<int>(trouble);
        other.reset();
    }
    DataManager::Instance()->SaveData();
    game.RunFor(0.1f);
    EXPECT_EQ(Text("SaveWarning"), "");
}

// The player quits, by the window, a signal or the menu, after a race that could not be saved.
TEST_F(SaveTrouble, BeforeTheWindowGoesThePlayerReadsThatWhatCouldNotBeSavedWillBeLost) {
    for (const Trouble trouble : {Trouble::LockedUntilAfterTheQuit, Trouble::DirectoryInItsPlace,
                                  Trouble::LockedUntilJustBeforeTheQuit}) {
        StartWith(trouble);
        LockTheService();
        DataManager::Instance()->RecordLevelCompletion(1, 40.0f, 0);
        ASSERT_TRUE(DataManager::Instance()->HasUnstoredChanges());
        game.RunFor(1.0f);
        const bool isLost = trouble != Trouble::LockedUntilJustBeforeTheQuit;
        if (!isLost) Unlock();

        World::Quit();
        EXPECT_EQ(IsNoticeShown(), isLost) << static_cast<int>(trouble);
        EXPECT_EQ(World::IsQuitDue(), !isLost);
        game.RunFor(3.0f);
        EXPECT_EQ(World::IsQuitDue(), !isLost);
        game.RunFor(0.6f);
        EXPECT_TRUE(World::IsQuitDue());
        EXPECT_EQ(Text("Notice/Card/Message"),
                  "Your latest progress could not be saved, and it will be lost when the game closes.");
        EXPECT_EQ(DataManager::Instance()->HasUnstoredChanges(), isLost);
        Unlock();
    }
}

// The lock ends while the notice stands, and the next try of the save stores what it said would be lost.
TEST_F(SaveTrouble, TheNoticeGoesWithTheQuitAsSoonAsTheSaveIsStored) {
    StartWith(Trouble::LockedUntilTheNoticeStands);
    LockTheService();
    DataManager::Instance()->RecordLevelCompletion(1, 40.0f, 0);
    World::Quit();
    ASSERT_TRUE(IsNoticeShown());
    Unlock();
    ASSERT_TRUE(game.RunUntil([] { return World::IsQuitDue(); }, 3.4f));
    EXPECT_FALSE(IsNoticeShown());
    EXPECT_FALSE(DataManager::Instance()->HasUnstoredChanges());
}

}  // namespace
