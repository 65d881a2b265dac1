#include "game/player/save/data_manager.h"

#include <filesystem>

#include "data_manager_fixture.h"
#include "engine/scene/game_time.h"
#include "engine/services/cloud/cloud_store.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/player/save/local_save_backend.h"
#include "support/failing_writes.h"
#include "support/lock_waits.h"
#include "support/read_only.h"

using namespace Engine;

namespace {

using Testing::DataManagerTest;
using Testing::Key;

TEST_F(DataManagerTest, TracksTheTwoBestsApart) {
    EXPECT_EQ(Record().GetBestTime(3), -1.0f);
    EXPECT_EQ(CloudStore::Read(Key), "");
    EXPECT_TRUE(Data().RecordLevelCompletion(3, 75.43f, 2));
    EXPECT_EQ(game.log.Count("[DataManager] Level 3 completed - Time: 75.43s, Respawns: 2, New Best: True"),
              1);
    EXPECT_EQ(game.log.Count("Starting synchronization"), 1);
    EXPECT_TRUE(Data().RecordLevelCompletion(3, 80.0f, 0));
    EXPECT_FALSE(Data().RecordLevelCompletion(3, 75.43f, 0));
    Record().GetOrCreateLevelRecord(1);
    Data().SaveData();

    Start("desk");
    EXPECT_EQ(Record().GetBestTime(3), 75.43f);
    EXPECT_EQ(Record().GetBestRespawns(3), 0);
    EXPECT_EQ(Record().levelRecords[0].completionCount, 3);
    EXPECT_EQ(Record().levelRecords[0].lastPlayedTimestamp, now);
    EXPECT_EQ(Record().GetBestTime(1), -1.0f);
    EXPECT_EQ(Record().GetBestRespawns(1), -1);
    EXPECT_TRUE(Data().HasCompletedLevel(3));
    EXPECT_FALSE(Data().HasCompletedLevel(1));
}

TEST_F(DataManagerTest, CountersStopAtTheTop) {
    CloudStore::Write(
        Key, R"({"totalRacesCompleted": 2147483647, "levelRecords": [{"completionCount": 2147483647}]})");
    Data().RecordLevelCompletion(0, 1.0f, 0);
    EXPECT_EQ(Record().totalRacesCompleted, 2147483647);
    EXPECT_EQ(Record().levelRecords[0].completionCount, 2147483647);
}

TEST_F(DataManagerTest, ProgressAndTheUnlockSavedJustAfterReachAnotherDevice) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    Record().highestUnlockedLevel = 2;
    Data().SaveData();
    game.RunFor(0.1f);
    EXPECT_EQ(Record().highestUnlockedLevel, 2);

    Start("laptop");
    EXPECT_EQ(Record().highestUnlockedLevel, 1);
    game.RunFor(0.1f);
    EXPECT_EQ(Record().highestUnlockedLevel, 2);
    EXPECT_EQ(Record().GetBestTime(1), 40.0f);
    EXPECT_EQ(game.log.Count("External data changed. Reason: InitialSynchronization"), 1);
}

TEST_F(DataManagerTest, WithCloudSyncOffOnlyADirectCallSynchronizes) {
    Data().enableCloudSync = false;
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    EXPECT_EQ(game.log.Count("Starting synchronization"), 0);

    std::vector<std::string> calls;
    Data().OnDataLoaded.Subscribe(this, [&] { calls.push_back("loaded"); });
    Data().OnSyncComplete.Subscribe(this, [&](bool) { calls.push_back("complete"); });
    Data().Synchronize({this, [&](bool success) { calls.push_back(fmt::to_string(success)); }});
    game.RunFor(0.1f);
    EXPECT_THAT(calls, ElementsAre("loaded", "complete", "true"));
}

TEST_F(DataManagerTest, AnAnswerForADestroyedManagerIsDropped) {
    Data().enableCloudSync = false;
    // While a frame is drawn, so that the manager is gone before any answer is delivered.
    game.runtime->RunFrame(0.0f, [this] {
        Data().Synchronize({this, [](bool) { FAIL(); }});
        Data().Object().Destroy();
    });
    game.RunFor(0.1f);
    EXPECT_EQ(game.log.Count("Synchronization complete"), 0);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(DataManagerTest, AFailedReloadOrListenerKeepsTheRecord) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    Data().OnDataLoaded.Subscribe(this, [] { throw std::runtime_error("a listener's fault"); });
    Data().LoadData();
    CloudStore::Write(Key, "{ torn");
    Data().LoadData();
    EXPECT_EQ(Record().GetBestTime(1), 40.0f);
    EXPECT_THAT(game.Errors(), ElementsAre("[DataManager] Failed to load game data: a listener's fault",
                                           HasSubstr("[DataManager] Failed to load game data: ")));
}

TEST_F(DataManagerTest, EachUnreadableTextIsKeptOnceBeforeItIsReplaced) {
    Data().enableCloudSync = false;
    CloudStore::Write(Key, "{ torn");
    EXPECT_TRUE(Record() == GameSaveData{});

    Database device(game.settings.dataFolder / "device.db", "", patience);
    device.Run(
        "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN new.key LIKE '%unreadable' BEGIN SELECT "
        "raise(FAIL, 'no'); END");
    EXPECT_FALSE(Data().SaveData());
    EXPECT_EQ(CloudStore::Read(Key), "{ torn");

    device.Run("DROP TRIGGER refuse");
    EXPECT_TRUE(Data().SaveData());
    EXPECT_TRUE(Data().SaveData());
    for (const char* text : {"{ torn again", "{ torn"}) {
        CloudStore::Write(Key, text);
        Data().LoadData();
        EXPECT_TRUE(Data().SaveData());
    }
    EXPECT_EQ(CloudStore::Read("game_save_data_unreadable"), "{ torn");
    EXPECT_EQ(CloudStore::Read("game_save_data_unreadable_2"), "{ torn again");
    EXPECT_EQ(CloudStore::Read("game_save_data_unreadable_3"), "");
    EXPECT_EQ(game.log.Count("is kept under game_save_data_unreadable"), 2);
    Data().Synchronize();
    game.RunFor(0.1f);
    EXPECT_EQ(OpenService().Text("SELECT group_concat(key) FROM entries"), Key);
}

TEST_F(DataManagerTest, OneBadValueTakesItsDefaultAndTheRestStands) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    Data().RecordLevelCompletion(2, 50.0f, 1);
    Record().highestUnlockedLevel = 3;
    Record().settings.musicVolume = 0.25f;
    Data().SaveData();
    std::string text = CloudStore::Read(Key);
    const std::string best = "\"bestTime\": 50.0";
    text.replace(text.find(best), best.size(), "\"bestTime\": \"NaN\"");
    CloudStore::Write(Key, text);

    Start("desk");
    EXPECT_EQ(Record().highestUnlockedLevel, 3);
    EXPECT_THAT(game.Warnings(), ElementsAre(HasSubstr("'levelRecords[1].bestTime' is not a number")));
    EXPECT_EQ(Record().settings.musicVolume, 0.25f);
    EXPECT_EQ(Record().GetBestTime(1), 40.0f);
    EXPECT_EQ(Record().GetBestTime(2), -1.0f);
    EXPECT_EQ(Record().GetBestRespawns(2), 1);

    Data().RecordLevelCompletion(2, 55.0f, 0);
    EXPECT_EQ(CloudStore::Read("game_save_data_unreadable"), text);
    Start("desk");
    EXPECT_EQ(Record().GetBestTime(2), 55.0f);
    EXPECT_EQ(Record().levelRecords[1].completionCount, 2);
}

// Someone holds the device file while the game starts, twice: once letting go before the next race, once
// after it.
TEST_F(DataManagerTest, ADeviceFileLockedAtStartUpLosesNoRace) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    Data().RecordLevelCompletion(2, 50.0f, 1);
    game.RunFor(0.1f);
    for (const bool isLockedThroughTheRace : {false, true}) {
        Database other(game.settings.dataFolder / "device.db", "", patience);
        other.Run("BEGIN EXCLUSIVE");
        game.log.lines.clear();
        Start("desk");
        Data();
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Failed to load game data: ")));
        if (!isLockedThroughTheRace) other.Run("ROLLBACK");
        Data().RecordLevelCompletion(3, 60.0f, 0);
        if (isLockedThroughTheRace) other.Run("ROLLBACK");
        Data().Synchronize();
        game.RunFor(0.1f);
    }
    Start("desk");
    const std::vector<int> counts{1, 1, 2};
    ASSERT_EQ(Record().levelRecords.size(), counts.size());
    for (std::size_t level = 0; level < counts.size(); ++level)
        EXPECT_EQ(Record().levelRecords.at(level).completionCount, counts[level]) << level;
    EXPECT_EQ(Record().GetBestTime(1), 40.0f);
    EXPECT_EQ(Record().totalRacesCompleted, 4);
    EXPECT_EQ(CloudStore::Read("game_save_data_unreadable"), "");
}

TEST_F(DataManagerTest, AFailedSaveOutlivesTheNextSynchronizationAndIsStoredThen) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    {
        const Testing::FailingWrites fullDisk;
        Data().RecordLevelCompletion(2, 50.0f, 0);
        game.RunFor(0.1f);
    }
    EXPECT_THAT(CloudStore::Read(Key), Not(HasSubstr("\"levelNumber\": 2")));
    bool synchronized = false;
    Data().Synchronize({this, [&](bool success) { synchronized = success; }});
    game.RunFor(0.1f);
    EXPECT_TRUE(synchronized);
    EXPECT_TRUE(Data().HasCompletedLevel(2));
    EXPECT_THAT(CloudStore::Read(Key), HasSubstr("\"levelNumber\": 2"));
}

// Whether the player goes on to another scene or quits, once the lock has ended.
TEST_F(DataManagerTest, ASaveThatFailedIsTriedAgainAtTheNextSceneLoadOrAtQuit) {
    for (const bool quits : {false, true}) {
        Data().enableCloudSync = false;
        game.Step();
        {
            const Database other = LockDevice();
            Data().RecordLevelCompletion(quits ? 2 : 1, 50.0f, 0);
            EXPECT_TRUE(Data().HasUnstoredChanges());
        }
        if (quits) {
            game.Restart();
        } else {
            game.LoadObjects("[]");
        }
        EXPECT_THAT(CloudStore::Read(Key), HasSubstr(fmt::format("\"levelNumber\": {}", quits ? 2 : 1)));
    }
}

// The player stays on the finish panel, paused or not, or races on: no scene load comes. Another program
// holds the whole file, or only reads it, which keeps the save from committing.
TEST_F(DataManagerTest, ASaveThatFailedIsStoredSecondsAfterTheLockEndsWithoutHoldingUpAFrame) {
    Data().enableCloudSync = false;
    game.Step();
    Time::SetScale(0.0f);
    const Testing::LockWaits waits;
    const std::vector<std::vector<const char*>> locks = {{"BEGIN EXCLUSIVE"},
                                                         {"BEGIN", "SELECT count(*) FROM entries"}};
    for (const auto& lock : locks) {
        game.log.lines.clear();
        {
            Database other(DeviceFile(), "", patience);
            for (const char* statement : lock) other.Run(statement);
            Data().RecordLevelCompletion(1, 50.0f, 0);
            const int waitsOfTheSave = waits.Count();
            game.RunFor(10.0f);
            EXPECT_THAT(game.Errors(),
                        AllOf(SizeIs(testing::Gt(2)), Each(HasSubstr("Failed to save game data"))));
            EXPECT_EQ(waits.Count(), waitsOfTheSave) << lock.size();
            EXPECT_TRUE(Data().HasUnstoredChanges());
        }
        game.RunFor(3.0f);
        EXPECT_FALSE(Data().HasUnstoredChanges());
        const int saves = game.log.Count("Game data saved");
        game.RunFor(10.0f);
        EXPECT_EQ(game.log.Count("Game data saved"), saves);
    }
    EXPECT_EQ(ReadSaveDocument(CloudStore::Read(Key)).data.totalRacesCompleted, 2);
}

// The service takes the race at once, and the device gets it from there a beat after the lock ends.
TEST_F(DataManagerTest, ARaceThatTheDeviceCouldNotStoreReachesItSoonAfterTheLockEnds) {
    Data();
    game.Step();
    const Testing::LockWaits waits;
    RaceWithTheDeviceLocked(1, 50.0f);
    EXPECT_FALSE(Data().HasUnstoredChanges());
    EXPECT_THAT(CloudStore::Read(Key), Not(HasSubstr("\"levelNumber\": 1")));
    game.RunFor(3.5f);
    EXPECT_THAT(CloudStore::Read(Key), HasSubstr("\"levelNumber\": 1"));
    EXPECT_EQ(Record().GetBestTime(1), 50.0f);

    Resume("laptop");
    EXPECT_EQ(Record().GetBestTime(1), 50.0f);
}

// The next race comes before the beat that brings the first to the device. Once that has come, races are
// stored on the device again, also while the service is locked.
TEST_F(DataManagerTest, RacesAfterOneThatOnlyTheServiceTookCountOnceAndAreStoredHereAgain) {
    Data();
    game.Step();
    const Testing::LockWaits waits;
    RaceWithTheDeviceLocked(1, 50.0f);
    Data().RecordLevelCompletion(2, 55.0f, 0);
    game.RunFor(3.5f);
    EXPECT_EQ(RacesOnTheService(), 2);
    EXPECT_EQ(ReadSaveDocument(CloudStore::Read(Key)).data.totalRacesCompleted, 2);
    {
        const Database service = LockService();
        Data().RecordLevelCompletion(3, 60.0f, 0);
        EXPECT_EQ(ReadSaveDocument(CloudStore::Read(Key)).data.totalRacesCompleted, 3);
        game.runtime.reset();
    }
    for (const char* device : {"desk", "laptop"}) {
        Resume(device);
        EXPECT_EQ(Record().totalRacesCompleted, 3) << device;
    }
}

// A player tidying the folder, or a sync tool, takes the file away while the game runs, or the whole folder.
TEST_F(DataManagerTest, ADeviceFileMovedOrDeletedWhileTheGameRunsIsBegunAgainAndLosesNothing) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    const std::string device = Database(DeviceFile(), "", patience).Text("SELECT id FROM device");
    const std::function<void()> takeAways[] = {
        [&] { std::filesystem::rename(DeviceFile(), game.folder.Path() / "tidied.db"); },
        [&] { std::filesystem::remove(DeviceFile()); },
        [&] { std::filesystem::remove_all(game.settings.dataFolder); }};
    for (int level = 2; const auto& takeAway : takeAways) {
        takeAway();
        Data().RecordLevelCompletion(level++, 50.0f, 0);
        game.RunFor(0.1f);
        EXPECT_FALSE(Data().HasUnstoredChanges()) << level;
        EXPECT_FALSE(Data().HasUnsentChanges()) << level;
        EXPECT_EQ(Database(DeviceFile(), "", patience).Text("SELECT id FROM device"), device) << level;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());

    for (const char* device : {"desk", "laptop"}) {
        Resume(device);
        EXPECT_EQ(Record().totalRacesCompleted, 4) << device;
        EXPECT_TRUE(Data().HasCompletedLevel(4)) << device;
    }
}

// The file is taken away while its folder cannot be written, so that it cannot be begun again at once.
TEST_F(DataManagerTest, AFileThatCannotBeBegunAgainAtOnceIsBegunLaterWithAllThatItHeld) {
    const Testing::LockWaits waits;
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    const std::string device = Database(DeviceFile(), "", patience).Text("SELECT id FROM device");
    std::filesystem::rename(DeviceFile(), game.folder.Path() / "tidied.db");
    {
        const Testing::ReadOnly readOnly({DeviceFile().parent_path()});
        Data().RecordLevelCompletion(2, 50.0f, 0);
        game.RunFor(0.1f);
    }
    game.RunFor(3.5f);
    EXPECT_EQ(Database(DeviceFile(), "", patience).Text("SELECT id FROM device"), device);
    EXPECT_EQ(ReadSaveDocument(CloudStore::Read(Key)).data.totalRacesCompleted, 2);
    Resume("laptop");
    EXPECT_EQ(Record().totalRacesCompleted, 2);
}

// The sync tool brings back another copy of the file: it is taken as it is, and the record saved onto it.
TEST_F(DataManagerTest, AFileBroughtBackInPlaceOfAMovedOneIsNotCopiedOver) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    std::filesystem::copy_file(DeviceFile(), game.folder.Path() / "copy.db");
    std::filesystem::rename(DeviceFile(), game.folder.Path() / "tidied.db");
    Database(game.folder.Path() / "copy.db", "", patience).Run("UPDATE device SET id = 'brought back'");
    std::filesystem::rename(game.folder.Path() / "copy.db", DeviceFile());
    Data().RecordLevelCompletion(2, 50.0f, 0);
    EXPECT_FALSE(Data().HasUnstoredChanges());
    EXPECT_EQ(Database(DeviceFile(), "", patience).Text("SELECT id FROM device"), "brought back");
    EXPECT_THAT(game.Warnings(), ElementsAre(HasSubstr("was moved or deleted while the game ran")));
    Resume("desk");
    EXPECT_EQ(Record().totalRacesCompleted, 2);
}

// From the finish until after the quit, another program holds device.db, its folder is read-only, or a
// directory stands in its place. The service is elsewhere, and can be written.
TEST_F(DataManagerTest, ARaceThatTheDeviceCannotTakeGoesToTheServiceAndComesBackAtTheNextStart) {
    enum class Fault { Locked, ReadOnly, Directory };
    const Testing::LockWaits waits;
    const std::filesystem::path kept = game.folder.Path() / "kept.db";
    for (const auto& [fault, player] :
         {std::pair{Fault::Locked, "ada"}, {Fault::ReadOnly, "bo"}, {Fault::Directory, "cy"}}) {
        Resume("desk", player);
        Data().RecordLevelCompletion(1, 40.0f, 0);
        game.RunFor(0.1f);
        std::optional<Database> other;
        std::optional<Testing::ReadOnly> readOnly;
        switch (fault) {
            case Fault::Locked: other.emplace(LockDevice()); break;
            case Fault::ReadOnly:
                readOnly.emplace(std::vector{DeviceFile(), DeviceFile().parent_path()});
                break;
            case Fault::Directory:
                std::filesystem::rename(DeviceFile(), kept);
                std::filesystem::create_directory(DeviceFile());
                break;
        }
        game.log.lines.clear();
        Data().RecordLevelCompletion(2, 50.0f, 1);
        Record().highestUnlockedLevel = 3;
        Data().SaveData();
        game.RunFor(4.0f);
        EXPECT_THAT(game.Errors(), Contains(HasSubstr("Failed to save game data"))) << player;
        EXPECT_FALSE(Data().HasUnstoredChanges()) << player;
        game.runtime.reset();
        other.reset();
        readOnly.reset();
        if (fault == Fault::Directory) {
            std::filesystem::remove(DeviceFile());
            std::filesystem::rename(kept, DeviceFile());
        }

        for (const char* device : {"desk", "laptop"}) {
            Resume(device, player);
            EXPECT_EQ(Record().totalRacesCompleted, 2) << player << device;
            EXPECT_EQ(Record().GetBestTime(2), 50.0f) << player << device;
            EXPECT_EQ(Record().highestUnlockedLevel, 3) << player << device;
        }
    }
}

// The player quits in the frame of the finish, before the service has answered for the race.
TEST_F(DataManagerTest, AQuitBeforeTheServiceAnswersKeepsAllThatTheDeviceCouldNotTake) {
    const Testing::LockWaits waits;
    Data();
    game.Step();
    {
        const Database other = LockDevice();
        Data().RecordLevelCompletion(1, 50.0f, 0);
        Record().highestUnlockedLevel = 2;
        Data().SaveData();
        game.runtime.reset();
    }
    Resume("desk");
    EXPECT_EQ(Record().GetBestTime(1), 50.0f);
    EXPECT_EQ(Record().highestUnlockedLevel, 2);
}

// The service is locked when the race goes to it in the device's place, and free again by the quit in the
// same frame: the save under way fails, and the quit sends the race again.
TEST_F(DataManagerTest, AQuitAfterTheServiceFailedToTakeTheRaceSendsItAgain) {
    const Testing::LockWaits waits;
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    {
        const Database device = LockDevice();
        {
            const Database service = LockService();
            Data().RecordLevelCompletion(2, 50.0f, 0);
            game.runtime->WaitForWorkers();
        }
        game.runtime.reset();
    }
    for (const char* device : {"laptop", "desk"}) {
        Resume(device);
        EXPECT_EQ(Record().totalRacesCompleted, 2) << device;
        EXPECT_EQ(Record().GetBestTime(2), 50.0f) << device;
    }
}

// Another program holds the device file from before the start until long after it: the start waits for it
// once, and the beats that try to read it again do not.
TEST_F(DataManagerTest, ADeviceFileLockedLongAfterTheStartHoldsUpOnlyTheStart) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    const Testing::LockWaits waits;
    {
        const Database other = LockDevice();
        Start("desk");
        Data();
        const int waitsOfTheStart = waits.Count();
        ASSERT_GT(waitsOfTheStart, 0);
        game.RunFor(10.0f);
        EXPECT_EQ(waits.Count(), waitsOfTheStart);
    }
    game.LoadObjects("[]");
    EXPECT_EQ(Record().GetBestTime(1), 40.0f);
}

// The race's save, the synchronisation after it and the unlock's save all meet the lock in one frame.
TEST_F(DataManagerTest, AFinishWithTheDeviceFileLockedWaitsForTheLockOnce) {
    Data();
    game.Step();
    const Testing::LockWaits waits;
    const Database other = LockDevice();
    Data().SaveData();
    const int oneWait = waits.Count();
    ASSERT_GT(oneWait, 0);
    game.Step();
    Data().RecordLevelCompletion(1, 50.0f, 0);
    Record().highestUnlockedLevel = 2;
    Data().SaveData();
    EXPECT_EQ(waits.Count(), 2 * oneWait);
}

// The device's text cannot be read, but the service holds the whole career.
TEST_F(DataManagerTest, ARecordWrittenOverAnUnreadableOneGoesOntoTheCareerOnTheService) {
    for (int race = 0; race < 8; ++race) Data().RecordLevelCompletion(1, 54.8f + static_cast<float>(race), 0);
    Record().highestUnlockedLevel = 2;
    Data().SaveData();
    game.RunFor(0.1f);
    Database(DeviceFile(), "", patience)
        .Run("UPDATE entries SET text = '{\"bestTime\": NaN}' WHERE key = ?", {Key});

    Start("desk");
    Data();
    game.RunFor(0.1f);
    Data().RecordLevelCompletion(1, 56.0f, 1);
    Record().highestUnlockedLevel = 2;
    Data().SaveData();
    game.RunFor(0.1f);
    for (const char* device : {"desk", "laptop"}) {
        Start(device);
        Data();
        game.RunFor(0.1f);
        EXPECT_EQ(Record().totalRacesCompleted, 9) << device;
        ASSERT_EQ(Record().levelRecords.size(), 1u);
        EXPECT_EQ(Record().levelRecords[0].completionCount, 9) << device;
        EXPECT_EQ(Record().GetBestTime(1), 54.8f) << device;
        EXPECT_EQ(Record().levelRecords[0].lastTime, 56.0f) << device;
        EXPECT_EQ(Record().highestUnlockedLevel, 2) << device;
    }
    Start("desk");
    EXPECT_EQ(CloudStore::Read("game_save_data_unreadable"), "{\"bestTime\": NaN}");
}

// A fault on the disk leaves one count in the device's text unreadable: before the start, so that the race
// after it is saved before the start's synchronisation has brought the service's text in its place, or
// after the start has read the text whole, so that the record saved over it is made from less than that.
TEST_F(DataManagerTest, ARecordSavedOverAPartlyReadTextAddsOnlyItsOwnRaceToTheCareer) {
    const auto unreadableTotal = [](const std::string& text) {
        const std::string count = "\"totalRacesCompleted\": 3";
        return std::string(text).replace(text.find(count), count.size(), "\"totalRacesCompleted\": \"3\"");
    };
    for (const auto& [player, isDamagedBeforeTheStart] : {std::pair{"ada", true}, {"bo", false}}) {
        Resume("desk", player);
        for (int race = 0; race < 3; ++race) Data().RecordLevelCompletion(1, 40.0f, 0);
        game.RunFor(0.1f);
        if (isDamagedBeforeTheStart) {
            DamageTheDevicesText(unreadableTotal);
            Start("desk", player);
        } else {
            Resume("desk", player);
            DamageTheDevicesTextWhileTheGameRuns(unreadableTotal);
        }
        Data().RecordLevelCompletion(2, 50.0f, 0);
        game.RunFor(0.1f);
        for (const char* device : {"desk", "laptop"}) {
            Resume(device, player);
            EXPECT_EQ(Record().totalRacesCompleted, 4) << player << device;
            EXPECT_EQ(Record().levelRecords.at(0).completionCount, 3) << player << device;
        }
    }
}

// A newer version of the game added a column to the device's table of entries, which this one cannot fill:
// the device is read, but takes neither a save nor what a synchronisation settled.
TEST_F(DataManagerTest, WhileTheDeviceTakesNothingForAReasonTheGameDoesNotKnowItIsSaidAndNoRaceIsLost) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    Database(DeviceFile(), "", patience).Run("ALTER TABLE entries ADD COLUMN newer TEXT");
    for (int level = 2; level <= 3; ++level) {
        Data().RecordLevelCompletion(level, 50.0f, 0);
        game.RunFor(4.0f);
        EXPECT_FALSE(Data().HasUnstoredChanges()) << level;
        EXPECT_TRUE(Data().IsDeviceOutOfReach()) << level;
        Resume("desk");
        EXPECT_TRUE(Data().IsDeviceOutOfReach()) << level;
        EXPECT_FALSE(Data().HasUnsentChanges()) << level;
    }
    EXPECT_EQ(RacesOnTheService(), 3);
    Resume("laptop");
    EXPECT_EQ(Record().totalRacesCompleted, 3);
}

// The start waits for the lock once, and the race after it is compared with what was stored.
TEST_F(DataManagerTest, AfterAStartWithTheDeviceFileLockedTheNextRaceMeetsTheStoredBest) {
    Data().RecordLevelCompletion(1, 54.8f, 0);
    game.RunFor(0.1f);
    {
        const Database other = LockDevice();
        game.log.lines.clear();
        Start("desk");
        // As the game starts: the first scene's load creates the manager.
        game.LoadObjects(R"([{"name": "Data", "components": {"DataManager": {}}}])");
        game.RunFor(0.1f);
    }
    EXPECT_EQ(game.log.Count("Failed to load game data"), 1);
    EXPECT_EQ(game.log.Count("Starting synchronization"), 0);
    game.LoadObjects("[]");
    EXPECT_EQ(game.log.Count("Starting synchronization"), 1);
    EXPECT_FALSE(Data().RecordLevelCompletion(1, 54.91f, 0));
    EXPECT_EQ(Record().GetBestTime(1), 54.8f);
    EXPECT_EQ(Record().levelRecords[0].completionCount, 2);
}

TEST_F(DataManagerTest, ASynchronizationBringsBackTheStoredValueOverAnEditThatWasNeverSaved) {
    Record().settings.musicVolume = 0.25f;
    Data().SaveData();
    Record().settings.musicVolume = 0.5f;
    Data().Synchronize();
    game.RunFor(0.1f);
    EXPECT_EQ(Record().settings.musicVolume, 0.25f);
}

TEST_F(DataManagerTest, FailingWritesLeaveTheStoredRecordIntact) {
    Data().RecordLevelCompletion(1, 40.0f, 0);
    game.RunFor(0.1f);
    bool saved = true;
    {
        const Testing::FailingWrites fullDisk;
        Data().RecordLevelCompletion(2, 50.0f, 0);
        saved = Data().SaveData();
        game.RunFor(0.1f);
        Start("desk");
        Data();
    }
    EXPECT_FALSE(saved);
    // The second is the try at quit. The save between goes to the service, which could not take it either.
    EXPECT_THAT(game.Errors(), AllOf(SizeIs(2), Each(HasSubstr("[DataManager] Failed to save game data: "))));
    EXPECT_EQ(game.log.Count("[DataManager] The service could not take the changes either"), 1);
    EXPECT_EQ(Record().GetBestTime(1), 40.0f);
    EXPECT_FALSE(Data().HasCompletedLevel(2));
    EXPECT_TRUE(Data().SaveData());
}

TEST_F(DataManagerTest, TheLocalBackendKeepsItsTextApartFromTheCloud) {
    LocalSaveBackend().Save(Key, "local");
    Start("desk");
    EXPECT_EQ(LocalSaveBackend().Load(Key), "local");
    EXPECT_EQ(CloudStore::Read(Key), "");
}

TEST(RaceTime, IsRoundedDownToHundredths) {
    const std::pair<float, const char*> times[] = {
        {75.43f, "01:15:43"}, {0.0f, "00:00:00"},          {59.999f, "00:59:99"}, {6000.0f, "100:00:00"},
        {-1.0f, "--:--:--"},  {3.4028235e38f, "--:--:--"}, {NAN, "--:--:--"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(DataManager::FormatTime(seconds), text);
    EXPECT_THAT(DataManager::FormatTime(3e38f), HasSubstr("2147483647:"));

    using Velmora::Managers::LeaderboardManager;
    EXPECT_EQ(LeaderboardManager::FormatScoreAsTime(75430), "01:15:43");
    EXPECT_EQ(LeaderboardManager::FormatScoreAsTime(999), "00:00:99");
    EXPECT_THAT(LeaderboardManager::FormatScoreAsTime(INT64_MIN), HasSubstr("-2147483648:"));
}

}  // namespace
