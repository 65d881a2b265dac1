#include <fstream>
#include <random>

#include "data_manager_fixture.h"
#include "engine/services/cloud/cloud_store.h"
#include "support/lock_waits.h"

using namespace Engine;

namespace {

using Testing::Key;

/// One career on the desk and the laptop.
class TwoDevicesTest : public Testing::DataManagerTest {
protected:
    /// The career's first two races, on both devices and the service.
    void RaceTwiceOnBoth(const std::string& player = "ada") {
        Resume("desk", player);
        Data().RecordLevelCompletion(1, 40.0f, 0);
        Data().RecordLevelCompletion(1, 41.0f, 0);
        game.RunFor(0.1f);
        Resume("laptop", player);
        ASSERT_EQ(Record().totalRacesCompleted, 2);
    }

    /// Lock waits take no time.
    const Testing::LockWaits waits;
};

std::string WrongShape(const std::string&) {
    return R"({"version":"1.0","highestUnlockedLevel":"two","levelRecords":{"levelNumber":1},"totalRacesCompleted":[1]})";
}

std::string CutInHalf(const std::string& text) {
    return text.substr(0, text.size() / 2);
}

/// Writes random bytes over whole pages of a database file, as a fault on the disk would. `pages` selects
/// their numbers from the file, counted from 1.
void DamagePages(const std::filesystem::path& file, const char* pages, Database::Patience& patience) {
    std::vector<Database::Row> numbers;
    std::int64_t pageSize = 0;
    {
        Database reader(file, "", patience);
        numbers = reader.Run(pages);
        pageSize = reader.Run("PRAGMA page_size").at(0).Integer(0);
    }
    ASSERT_THAT(numbers, Not(IsEmpty())) << pages;
    std::mt19937 random(36);
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    for (const Database::Row& number : numbers) {
        stream.seekp((number.Integer(0) - 1) * pageSize);
        for (std::int64_t byte = 0; byte < pageSize; ++byte) stream.put(static_cast<char>(random()));
    }
}

// The desk's third race is stored on it alone, while the service is locked; then its text is damaged on the
// disk and it races again.
TEST_F(TwoDevicesTest, ADamagedTextOnADeviceReachesNeitherTheServiceNorTheOtherDevice) {
    const std::pair<const char*, std::string (*)(const std::string&)> damages[] = {{"ada", &WrongShape},
                                                                                   {"bo", &CutInHalf}};
    for (const auto& [player, damage] : damages) {
        RaceTwiceOnBoth(player);
        Resume("desk", player);
        {
            const Database other = LockService();
            Data().RecordLevelCompletion(2, 50.0f, 0);
            game.RunFor(0.1f);
        }
        DamageTheDevicesText(damage);
        const std::string damaged =
            Database(DeviceFile(), "", patience)
                .Text("SELECT text FROM entries WHERE player = ? AND key = ?", {std::string(player), Key});

        Resume("desk", player);
        Data().RecordLevelCompletion(3, 60.0f, 0);
        game.RunFor(0.1f);
        EXPECT_EQ(Record().totalRacesCompleted, 3) << player;
        EXPECT_EQ(RacesOnTheService(), 3) << player;
        EXPECT_EQ(CloudStore::Read("game_save_data_unreadable"), damaged) << player;
        const auto isOnTheService = [&] {
            return OpenService().Text("SELECT count(*) FROM entries WHERE text = ?", {damaged}) != "0";
        };
        EXPECT_FALSE(isOnTheService()) << player;
        Resume("laptop", player);
        EXPECT_EQ(Record().totalRacesCompleted, 3) << player;
        EXPECT_EQ(Record().GetBestTime(1), 40.0f) << player;
        EXPECT_EQ(CloudStore::Read("game_save_data_unreadable"), "") << player;
        EXPECT_FALSE(isOnTheService()) << player;
    }
}

// The desk's third race is stored on it alone, while the service is locked, and the laptop races next; then
// a fault on the disk damages some pages of the desk's device file. What can still be read of it is taken,
// and no race counts twice. Where the desk's agreed text is lost, its text and the service's cannot be
// merged: the later wins, and the other is kept in `superseded`.
TEST_F(TwoDevicesTest, ARaceThatADamagedDeviceFileStillHoldsCountsOnceWhereItCanBeRead) {
    struct Damage {
        const char* player;
        const char* pages;
        int races;  ///< The career's, on every store, once the desk has started again.
        int superseded;
        bool keepsTheDevice;
        const char* said;
    };
    const Damage damages[] = {
        {"ada", "SELECT rootpage FROM sqlite_master WHERE type = 'index'", 4, 0, true,
         "that could still be read"},
        {"bo", "SELECT rootpage FROM sqlite_master WHERE name = 'agreed_texts'", 3, 1, true,
         "that could still be read"},
        {"cy", "SELECT rootpage FROM sqlite_master WHERE name IN ('device', 'synchronized_players')", 3, 1,
         false, "that could still be read"},
        {"di", "SELECT 1", 3, 0, false, "nothing of it could be read"},
    };
    const std::filesystem::path desk = game.folder.Path() / "desk/device.db";
    for (const auto& [player, pages, races, superseded, keepsTheDevice, said] : damages) {
        RaceTwiceOnBoth(player);
        Resume("desk", player);
        const std::string device = Database(desk, "", patience).Text("SELECT id FROM device");
        now += 60;
        {
            const Database other = LockService();
            Data().RecordLevelCompletion(2, 50.0f, 0);
            game.RunFor(0.1f);
        }
        Resume("laptop", player);
        now += 60;
        Data().RecordLevelCompletion(3, 60.0f, 0);
        game.RunFor(0.1f);
        game.runtime.reset();
        DamagePages(desk, pages, patience);

        game.log.lines.clear();
        Resume("desk", player);
        EXPECT_THAT(game.Warnings(),
                    Contains(AllOf(HasSubstr("was damaged: it is kept as"), HasSubstr(said))))
            << player;
        EXPECT_EQ(Record().totalRacesCompleted, races) << player;
        EXPECT_EQ(RacesOnTheService(), races) << player;
        EXPECT_EQ(
            OpenService().Text("SELECT count(*) FROM superseded WHERE player = ?", {std::string(player)}),
            fmt::to_string(superseded))
            << player;
        EXPECT_EQ(Database(desk, "", patience).Text("SELECT id FROM device") == device, keepsTheDevice)
            << player;
        Resume("laptop", player);
        EXPECT_EQ(Record().totalRacesCompleted, races) << player;
        EXPECT_EQ(Record().GetBestTime(1), 40.0f) << player;
        std::filesystem::remove_all(desk.parent_path());
    }
}

// The start's synchronisation brings the career back, so the player sees all of it from the start.
TEST_F(TwoDevicesTest, AStartOnADamagedTextShowsTheCareerThatTheServiceHolds) {
    RaceTwiceOnBoth();
    Resume("desk");
    DamageTheDevicesText(&CutInHalf);
    Resume("desk");
    EXPECT_EQ(Record().totalRacesCompleted, 2);
    Data().RecordLevelCompletion(2, 50.0f, 0);
    Record().highestUnlockedLevel = 3;
    Data().SaveData();
    game.RunFor(0.1f);
    EXPECT_EQ(Record().totalRacesCompleted, 3);
    EXPECT_EQ(RacesOnTheService(), 3);
    EXPECT_EQ(ReadSaveDocument(CloudStore::Read(Key)).data.totalRacesCompleted, 3);
}

// The laptop races while the service is locked, then the desk races; the laptop comes back later.
TEST_F(TwoDevicesTest, ARaceOnEachDeviceCountsOnBoth) {
    RaceTwiceOnBoth();
    {
        const Database other = LockService();
        Data().RecordLevelCompletion(1, 30.0f, 2);
        game.RunFor(0.1f);
    }
    Resume("desk");
    now += 60;
    Data().RecordLevelCompletion(1, 45.0f, 1);
    game.RunFor(0.1f);
    for (const char* device : {"laptop", "desk"}) {
        Resume(device);
        EXPECT_EQ(Record().totalRacesCompleted, 4) << device;
        ASSERT_EQ(Record().levelRecords.size(), 1u) << device;
        EXPECT_EQ(Record().levelRecords[0].completionCount, 4) << device;
        EXPECT_EQ(Record().GetBestTime(1), 30.0f) << device;
        EXPECT_EQ(Record().GetBestRespawns(1), 0) << device;
        EXPECT_EQ(Record().levelRecords[0].lastTime, 45.0f) << device;
    }
}

// The laptop saves an unlock while the synchronisation at its start merges the desk's race with its own.
TEST_F(TwoDevicesTest, ASaveMadeWhileAMergeIsUnderWayGoesOntoTheMerge) {
    RaceTwiceOnBoth();
    {
        const Database other = LockService();
        Data().RecordLevelCompletion(2, 50.0f, 0);
        game.RunFor(0.1f);
    }
    Resume("desk");
    Data().RecordLevelCompletion(3, 60.0f, 0);
    game.RunFor(0.1f);
    Start("laptop");
    Data();
    game.Step();
    Record().highestUnlockedLevel = 4;
    Data().SaveData();
    game.RunFor(0.1f);
    for (const char* device : {"laptop", "desk"}) {
        Resume(device);
        EXPECT_EQ(Record().totalRacesCompleted, 4) << device;
        EXPECT_EQ(Record().GetBestTime(3), 60.0f) << device;
        EXPECT_EQ(Record().highestUnlockedLevel, 4) << device;
    }
}

// Its first synchronisation finds the career that the desk made.
TEST_F(TwoDevicesTest, ANewDeviceThatRacedOutOfReachOfTheServiceKeepsItsRace) {
    RaceTwiceOnBoth("bo");
    {
        const Database other = LockService();
        Resume("tablet", "bo");
        Data().RecordLevelCompletion(2, 50.0f, 0);
        Record().highestUnlockedLevel = 3;
        Data().SaveData();
        game.RunFor(0.1f);
    }
    for (const char* device : {"tablet", "desk"}) {
        Resume(device, "bo");
        EXPECT_EQ(Record().totalRacesCompleted, 3) << device;
        EXPECT_EQ(Record().GetBestTime(1), 40.0f) << device;
        EXPECT_EQ(Record().GetBestTime(2), 50.0f) << device;
        EXPECT_EQ(Record().highestUnlockedLevel, 3) << device;
    }
}

// A record saved over a damaged text goes onto the career even on a service file that the device has not
// met before, such as a copy of the one it used.
TEST_F(TwoDevicesTest, ARecordSavedOverADamagedTextGoesOntoTheCareerOnAnotherServiceFile) {
    RaceTwiceOnBoth();
    Resume("desk");
    DamageTheDevicesText(&CutInHalf);
    OpenService().Run("UPDATE service SET id = 'a copy'");
    {
        const Database other = LockService();
        Resume("desk");
        Data().RecordLevelCompletion(2, 50.0f, 0);
        game.RunFor(0.1f);
    }
    Resume("desk");
    EXPECT_EQ(Record().totalRacesCompleted, 3);
    EXPECT_EQ(RacesOnTheService(), 3);
}

// The desk finishes level 1, the laptop level 2 while the service is locked, and the desk level 3. The
// laptop's start merges the three, but its device file is locked when the merge comes back, and stays so
// until the laptop has finished level 4, or only until just before.
TEST_F(TwoDevicesTest, AMergeThatTheDeviceDidNotHearOfCountsOnceWhateverItSavesNext) {
    for (const auto& [player, isLockedThroughTheRace] : {std::pair{"ada", false}, {"bo", true}}) {
        Resume("desk", player);
        Data().RecordLevelCompletion(1, 40.0f, 0);
        game.RunFor(0.1f);
        Resume("laptop", player);
        {
            const Database other = LockService();
            Data().RecordLevelCompletion(2, 50.0f, 0);
            game.RunFor(0.1f);
        }
        Resume("desk", player);
        Data().RecordLevelCompletion(3, 60.0f, 0);
        game.RunFor(0.1f);

        Start("laptop", player);
        Data();
        game.Step();
        std::optional<Database> other = LockDevice();
        game.RunFor(0.1f);
        ASSERT_EQ(RacesOnTheService(), 3) << player;
        if (!isLockedThroughTheRace) other.reset();
        Data().RecordLevelCompletion(4, 70.0f, 0);
        game.RunFor(0.1f);
        other.reset();
        game.RunFor(3.5f);
        EXPECT_EQ(RacesOnTheService(), 4) << player;
        for (const char* device : {"laptop", "desk", "laptop"}) {
            Resume(device, player);
            EXPECT_EQ(Record().totalRacesCompleted, 4) << player << device;
            ASSERT_EQ(Record().levelRecords.size(), 4u) << player << device;
            for (const LevelRecord& level : Record().levelRecords)
                EXPECT_EQ(level.completionCount, 1) << player << device << level.levelNumber;
        }
    }
}

// The service's text is damaged in place, keeping its stamp, before a new device first meets it.
TEST_F(TwoDevicesTest, ADamagedTextOnTheServiceNeitherBecomesANewDevicesRecordNorWinsLater) {
    Resume("desk");
    Data().RecordLevelCompletion(1, 40.0f, 0);
    Data().RecordLevelCompletion(1, 42.0f, 0);
    Record().highestUnlockedLevel = 2;
    Data().SaveData();
    game.RunFor(0.1f);
    const std::string damaged = R"({"highestUnlockedLevel":"two","totalRacesCompleted":1})";
    OpenService().Run("UPDATE entries SET text = ?", {damaged});

    Resume("tablet");
    EXPECT_EQ(CloudStore::Read(Key), "");
    EXPECT_EQ(Record().totalRacesCompleted, 0);
    now += 60;
    Data().RecordLevelCompletion(1, 45.0f, 0);
    game.RunFor(0.1f);
    for (const char* device : {"desk", "tablet", "desk"}) {
        Resume(device);
        EXPECT_EQ(Record().totalRacesCompleted, 3) << device;
        EXPECT_EQ(Record().highestUnlockedLevel, 2) << device;
        EXPECT_EQ(Record().GetBestTime(1), 40.0f) << device;
        EXPECT_EQ(Record().levelRecords.at(0).lastTime, 45.0f) << device;
    }
    EXPECT_EQ(OpenService().Text("SELECT text FROM superseded"), damaged);
}

// The service's text is damaged in place, and the desk's device file is locked when it races, so that the
// race goes to the service in the device's place.
TEST_F(TwoDevicesTest, ARaceThatTheServiceTakesInTheDevicesPlaceReplacesADamagedTextThere) {
    RaceTwiceOnBoth();
    Resume("desk");
    const std::string damaged = R"({"highestUnlockedLevel":"two","totalRacesCompleted":1})";
    OpenService().Run("UPDATE entries SET text = ?", {damaged});
    {
        const Database other = LockDevice();
        Data().RecordLevelCompletion(2, 50.0f, 0);
        game.RunFor(0.1f);
        game.runtime.reset();
    }
    for (const char* device : {"desk", "laptop"}) {
        Resume(device);
        EXPECT_EQ(Record().totalRacesCompleted, 3) << device;
        EXPECT_EQ(Record().GetBestTime(2), 50.0f) << device;
    }
    EXPECT_EQ(OpenService().Text("SELECT text FROM superseded"), damaged);
}

// A hand put a record on the service that reads but could never have been raced. It is not read whole, so
// it gives way to the laptop's, as any such text does, and no device takes its impossible values.
TEST_F(TwoDevicesTest, AnImpossibleRecordOnTheServiceSpreadsNoImpossibleValue) {
    RaceTwiceOnBoth();
    OpenService().Run(
        R"(UPDATE entries SET stamp = 'by hand', text = '{"highestUnlockedLevel": 2147483647, "levelRecords":
            [{"levelNumber": 1, "bestTime": 0.0, "bestRespawns": 0, "lastTime": 0.0, "completionCount": 3,
            "lastPlayedTimestamp": 9000000000000000000}], "totalRacesCompleted": 3}')");
    Resume("laptop");
    Data().LimitUnlocksTo(6);
    Record().highestUnlockedLevel = 2;
    Data().RecordLevelCompletion(1, 44.0f, 0);
    game.RunFor(0.1f);
    for (const char* device : {"laptop", "desk"}) {
        Resume(device);
        Data().LimitUnlocksTo(6);
        game.RunFor(0.1f);
        EXPECT_EQ(Record().highestUnlockedLevel, 2) << device;
        EXPECT_EQ(Record().GetBestTime(1), 40.0f) << device;
        EXPECT_EQ(Record().levelRecords.at(0).lastTime, 44.0f) << device;
        EXPECT_LE(Record().levelRecords.at(0).lastPlayedTimestamp, now) << device;
        EXPECT_EQ(Record().totalRacesCompleted, 3) << device;
    }
    EXPECT_EQ(OpenService().Text("SELECT count(*) FROM superseded"), "1");
}

}  // namespace
