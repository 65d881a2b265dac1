#include <list>

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/cameras/orbital_body.h"
#include "engine/scene/scenes.h"
#include "engine/services/boards/boards.h"
#include "engine/services/cloud/cloud_store.h"
#include "engine/services/storage/database.h"
#include "engine/ui/controls/button.h"
#include "game/player/menu_navigation_manager.h"
#include "game/player/save/data_manager.h"
#include "game/race/countdown/race_countdown_manager.h"
#include "game/race/finish/race_finish_cinematic.h"
#include "game/race/hud/race_timer_ui.h"
#include "game/race/progression/progression_manager.h"
#include "game/race/race_fixture.h"
#include "game/race/track/respawn_script.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/gears/audio_system.h"
#include "game/vehicle/skids/wheel_skid.h"
#include "support/failing_writes.h"
#include "support/lock_waits.h"

using namespace Engine;
using Velmora::Managers::MenuNavigationManager;

namespace {

constexpr std::string_view NoCountdown =
    R"("GameManager": {"components": {"GameManager": {"countdownManager": null}}})";

class RaceRules : public RaceTest {
protected:
    void StartAtOnce(std::string_view objects = {}, std::string_view overrides = {}) {
        LoadRace(Gate("FinishLine", 500) + std::string(objects), fmt::format("{}{}", NoCountdown, overrides));
        ASSERT_TRUE(RunUntilState(GameState::Racing));
    }

    void FinishAndWaitForThePanel() {
        GameManager::Instance()->FinishRace();
        game.RunFor(3);
    }

    void Press(std::string_view button) { game.Get<Button>(button).onClick.Raise(); }

    /// Someone else's connection to one of the files in the data folder, which holds it until it goes.
    Database Lock(std::string_view file) {
        Database other(game.settings.dataFolder / file, "", patience);
        other.Run("BEGIN EXCLUSIVE");
        return other;
    }

    /// How often the board holds the last race's score.
    std::string OnTheBoard() {
        const auto score =
            static_cast<std::int64_t>(ProgressionManager::Instance()->LastCompletionTime() * 1000);
        return Database(game.settings.dataFolder / "service.db", "", patience)
            .Text("SELECT count(*) FROM scores WHERE board = 'level_1' AND value = ?", {score});
    }

    Database::Patience patience = Database::UsualPatience;
};

TEST_F(RaceRules, PauseFinishAndLossActOnlyWhileRacing) {
    StartAtOnce();
    GameManager& race = *GameManager::Instance();
    for (const GameState state : {GameState::Initialization, GameState::Tutorial, GameState::Finished}) {
        race.ChangeState(state);
        race.TogglePause();
        race.FinishRace();
        race.TriggerLose();
        EXPECT_EQ(State(), state);
    }
    EXPECT_EQ(game.log.Count("Race Finished!") + game.log.Count("Player Lost!"), 0);
}

TEST_F(RaceRules, ACountdownWithoutItsAnimatorOrLabelLogsOneErrorAndStillStartsTheRace) {
    for (const bool lacksAnimator : {false, true}) {
        game.log.lines.clear();
        LoadRace(Gate("FinishLine", 500),
                 R"("Countdown": {"components": {"CountdownAnimator": {"countdownText": null}}})");
        if (lacksAnimator) game.Find<RaceCountdownManager>().countdownAnimator = {};
        game.Step();
        EXPECT_EQ(State(), GameState::Racing);
        EXPECT_TRUE(game.Find<Corvane::HalvexVehicleController>().CanDrive);
        EXPECT_THAT(game.Errors(), SizeIs(1));
    }
}

TEST_F(RaceRules, TheFinishLineIsUsedUpByAContactDuringTheCountdown) {
    LoadRace(Gate("FinishLine", 0));
    ASSERT_TRUE(RunUntilState(GameState::Racing));
    game.Object("Car").SetPosition({0, 0.8f, -15});
    game.Hold(Control::Up);
    ASSERT_TRUE(game.RunUntil([&] { return game.Object("Car").Position().z > 15; }));
    EXPECT_EQ(State(), GameState::Racing);
}

TEST_F(RaceRules, AnyBodyInADeathZoneRespawnsTheCarAndPressesMeanwhileAreNotCounted) {
    StartAtOnce(Gate("DeathZone", 50) + R"(,
        {"name": "Rock", "position": [0, 14, 50], "components": {"Body": {}, "SphereCollider": {}}})");
    const RespawnScript& respawn = game.Find<RespawnScript>();
    ASSERT_TRUE(game.RunUntil([&] { return respawn.RespawnCount() > 0; }));
    game.Press(Control::R);
    Press("RespawnButton");
    game.RunFor(1.5f);
    EXPECT_EQ(respawn.RespawnCount(), 1);
    Press("RespawnButton");
    EXPECT_EQ(respawn.RespawnCount(), 2);
}

/// How a respawn lets the car go, in the step of its release, before it moves.
struct Release {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    Vec3 spin;
};

class Respawns : public RaceRules {
protected:
    SceneObject& Car() const { return game.Object("Car"); }
    Body& CarBody() const { return *Car().Get<Body>(); }

    /// Puts the car just before the checkpoint at `z`, and waits for it to take its snapshot.
    Release Cross(const Vec3& tilt, float height, const Vec3& velocity, float z = 20) {
        game.RunFor(0.1f);  // Just let go, the car is still being put back, and crosses nothing.
        Car().SetPositionAndRotation({2, height, velocity.z < 0 ? z + 2 : z - 2}, FromEuler(tilt));
        CarBody().SetVelocity(velocity);
        CarBody().SetAngularVelocity({-1, 0.5f, 2});
        const int before = game.log.Count("Checkpoint activated");
        EXPECT_TRUE(game.RunUntil([&] { return game.log.Count("Checkpoint activated") > before; }, 1));
        return Seen();
    }

    Release RespawnByR() {
        game.Press(Control::R);
        EXPECT_TRUE(game.RunUntil([&] { return !CarBody().IsKinematic(); }, 3));
        return Seen();
    }

    Release Seen() const {
        return {Car().Position(), Car().Rotation(), CarBody().Velocity(), CarBody().AngularVelocity()};
    }

    /// Still on its wheels in the middle of the road through the checkpoint at z = 20, facing through it.
    static void ExpectStillOnTheRoad(const Release& release, std::string_view name) {
        EXPECT_NEAR(release.position.x, 0, 0.01f) << name;
        EXPECT_NEAR(release.position.z, 20, 0.01f) << name;
        EXPECT_NEAR(release.position.y, 0.86f, 0.01f) << name;
        EXPECT_LT(Angle(release.rotation * Axis::Forward, Axis::Forward), 0.1f) << name;
        EXPECT_LT(Angle(release.rotation * Axis::Up, Axis::Up), 0.1f) << name;
        EXPECT_EQ(release.velocity, Vec3()) << name;
        EXPECT_EQ(release.spin, Vec3()) << name;
    }

    static void ExpectAsTaken(const Release& release, const Release& taken, std::string_view name) {
        EXPECT_EQ(release.position, taken.position) << name;
        EXPECT_LT(Angle(release.rotation * Axis::Forward, taken.rotation * Axis::Forward), 0.01f) << name;
        EXPECT_LT(Angle(release.rotation * Axis::Up, taken.rotation * Axis::Up), 0.01f) << name;
        EXPECT_EQ(release.velocity, taken.velocity) << name;
        EXPECT_EQ(release.spin, taken.spin) << name;
    }
};

// A snapshot from which the car can land is given back once as it was taken; any other release, and every
// later one from the same snapshot, sets the car still on the road through the checkpoint, whichever way it
// was going. In the air or on the wheels of one side the car could land only on its nose, tail or roof.
TEST_F(Respawns, GiveASnapshotBackOnceAndOnlyWhereTheCarCanLand) {
    struct Case {
        const char* name;
        Vec3 tilt;  ///< Degrees about x, y and z.
        float height;
        Vec3 velocity;
        bool canLand;
    };
    for (const Case& c : {Case{"on its wheels, heading off", {0, 30, 0}, 0.8f, {15, 0, 26}, true},
                          Case{"leaning a little", {0, 0, 8}, 0.8f, {4, 1, 30}, true},
                          Case{"reversing through it", {0, 0, 0}, 0.8f, {0, 0, -60}, true},
                          Case{"in the air on its tail", {-60, 0, 10}, 2.5f, {4, 1, 30}, false},
                          Case{"in the air, level", {0, 0, 5}, 3, {4, 1, 30}, false},
                          Case{"on the wheels of one side", {0, 0, 35}, 1.0f, {4, 1, 30}, false}}) {
        StartAtOnce(Gate("Checkpoint", 20));
        const int crossings = game.log.Count("Checkpoint activated");
        const Release taken = Cross(c.tilt, c.height, c.velocity);
        const Release first = RespawnByR();
        if (c.canLand) {
            ExpectAsTaken(first, taken, c.name);
        } else {
            ExpectStillOnTheRoad(first, c.name);
        }
        game.RunFor(0.5f);
        ExpectStillOnTheRoad(RespawnByR(), c.name);
        game.RunFor(0.5f);
        ExpectStillOnTheRoad(RespawnByR(), c.name);
        EXPECT_EQ(game.log.Count("Checkpoint activated"), crossings + 1) << c.name;  // Not when put inside.
    }
}

// Each checkpoint crossed takes a snapshot of its own, which is given back once again.
TEST_F(Respawns, GiveEachNewSnapshotBackOnceAsItWasTaken) {
    StartAtOnce(Gate("Checkpoint", 20) + Gate("Checkpoint", 60));
    (void)Cross({}, 0.8f, {0, 0, 20});
    (void)RespawnByR();
    ExpectStillOnTheRoad(RespawnByR(), "twice from the first");
    const Release taken = Cross({}, 0.8f, {0, 0, 20}, 60);
    ExpectAsTaken(RespawnByR(), taken, "once from the second");
}

// Put where its wheels touch the road, the car neither drops onto it nor is thrown off it.
TEST_F(Respawns, SetTheCarStillOnTheRoadAtTheHeightAtWhichItStands) {
    StartAtOnce(Gate("Checkpoint", 20));
    (void)Cross({0, 0, 0}, 2.5f, {0, 0, 30});
    const Release release = RespawnByR();
    float lowest = release.position.y;
    float highest = release.position.y;
    for (int step = 0; step < 25; ++step) {
        game.Step();
        lowest = std::min(lowest, Car().Position().y);
        highest = std::max(highest, Car().Position().y);
        EXPECT_TRUE(game.Find<Corvane::HalvexVehicleController>().vehicleIsGrounded) << step;
    }
    EXPECT_GT(lowest, release.position.y - 0.1f);
    EXPECT_LT(highest, release.position.y + 0.02f);
}

// Without a checkpoint's snapshot, or without the wheels to set down, a respawn gives back what it has.
TEST_F(Respawns, GiveBackTheStartOrASnapshotOfACarWithoutWheelsEveryTime) {
    StartAtOnce(Gate("Checkpoint", 20));
    const Release start{{0, 0.8f, 0}, {}, {}, {}};  // Where the car stands at its first frame.
    game.Hold(Control::Up);
    game.RunFor(0.5f);
    game.Release(Control::Up);
    for (const char* name : {"the start, once", "the start, twice"}) ExpectAsTaken(RespawnByR(), start, name);

    game.Find<Corvane::HalvexVehicleController>().Destroy();
    const Release taken = Cross({0, 0, 5}, 2.5f, {4, 1, 30});
    for (const char* name : {"without wheels, once", "without wheels, twice"})
        ExpectAsTaken(RespawnByR(), taken, name);
}

// A checkpoint's volume may stand a little above the road, as on a crest: the road just below it counts.
TEST_F(Respawns, SetTheCarOnTheRoadJustBelowACheckpointsVolume) {
    StartAtOnce(R"(, {"name": "Raised", "layer": "Trigger", "position": [0, 11, 20], "components": {
        "BoxCollider": {"isTrigger": true, "size": [200, 20, 2]}, "Checkpoint": {}}})");
    (void)Cross({0, 0, 0}, 2.5f, {0, 0, 30});
    ExpectStillOnTheRoad(RespawnByR(), "in the air below a raised checkpoint");
    EXPECT_THAT(game.Warnings(), IsEmpty());
}

// A checkpoint hung above the road, with nothing to drive on within its height below it.
TEST_F(Respawns, PutTheCarBackAsItCrossedACheckpointWithNoRoadThroughIt) {
    StartAtOnce(R"(, {"name": "High", "layer": "Trigger", "position": [0, 40, 20], "components": {
        "BoxCollider": {"isTrigger": true, "size": [200, 20, 2]}, "Checkpoint": {}}})");
    const Release taken = Cross({0, 0, 0}, 40, {0, 0, 30});
    for (const char* name : {"once", "twice"}) ExpectAsTaken(RespawnByR(), taken, name);
    EXPECT_THAT(game.Warnings(),
                Each("RespawnScript: No road runs through High; the car is put back as it crossed it."));
    EXPECT_THAT(game.Warnings(), SizeIs(2));
}

// The freezer eases the car to rest over 2.5 s and then holds it: R before, during and after that.
TEST_F(RaceRules, RAfterTheFinishLeavesTheCarAtRestAtTheLastCheckpoint) {
    for (const float secondsAfterTheFinish : {0.0f, 0.2f, 2.0f, 10.0f}) {
        StartAtOnce(Gate("Checkpoint", 50));
        const SceneObject& car = game.Object("Car");
        game.Hold(Control::Up);
        ASSERT_TRUE(game.RunUntil([&] { return car.Position().z > 150; }));
        game.Release(Control::Up);
        GameManager::Instance()->FinishRace();
        game.RunFor(secondsAfterTheFinish);

        game.Press(Control::R);
        game.RunFor(5);
        const Vec3 put = car.Position();
        game.RunFor(5);
        EXPECT_NEAR(put.z, 48, 4) << secondsAfterTheFinish << " s after the finish";
        EXPECT_EQ(car.Position(), put) << secondsAfterTheFinish << " s after the finish";
        EXPECT_TRUE(car.Get<Body>()->IsKinematic());
        EXPECT_EQ(game.Find<RespawnScript>().RespawnCount(), 1);
    }
}

TEST_F(RaceRules, TheUnlockFollowsTheHighestLevelFinished) {
    struct Case {
        int finished, highestAfter, announcements;
    };
    for (const Case& c : {Case{3, 4, 1}, Case{5, 6, 0}, Case{2, 3, 0}}) {
        game.log.lines.clear();
        DataManager::Instance()->CurrentData().highestUnlockedLevel = 3;
        ProgressionManager::Instance()->CompleteLevel(c.finished, 30, 0);
        EXPECT_EQ(DataManager::Instance()->CurrentData().highestUnlockedLevel, c.highestAfter);
        EXPECT_EQ(game.log.Count("unlocked!"), c.announcements);
    }
}

// No race could unlock more than one past the catalogue's last level: a stored record that does is read
// without it, and the rest of it stands.
TEST_F(RaceRules, AStoredUnlockBeyondTheCatalogueIsRefused) {
    CloudStore::Write("game_save_data", R"({"highestUnlockedLevel": 4, "totalRacesCompleted": 2})");
    game.Restart();
    game.Load("Menu");
    EXPECT_EQ(DataManager::Instance()->CurrentData().highestUnlockedLevel, 1);
    EXPECT_EQ(DataManager::Instance()->CurrentData().totalRacesCompleted, 2);
    EXPECT_THAT(game.Warnings(), Contains(HasSubstr("'highestUnlockedLevel' is out of range")));
}

TEST_F(RaceRules, AFinishWithoutAClockUnlocksButRecordsNothing) {
    // Other texts than the panel writes, so that only the panel can make them right.
    StartAtOnce({}, R"(,
        "Screen/FinishPanel/Card/Time": {"components": {"Label": {"text": "Time"}}},
        "Screen/FinishPanel/Card/BestRespawns": {"components": {"Label": {"text": "Best"}}})");
    game.Find<Corvane::RaceTimerUI>().Destroy();
    FinishAndWaitForThePanel();

    EXPECT_THAT(game.Warnings(),
                ElementsAre("ProgressionManager: Could not find RaceTimerUI to get completion time."));
    EXPECT_EQ(DataManager::Instance()->GetLevelRecord(1), nullptr);
    EXPECT_EQ(game.log.Count("leaderboard"), 0);
    EXPECT_TRUE(ProgressionManager::Instance()->IsLevelUnlocked(2));
    EXPECT_EQ(Text("FinishPanel/Card/Time"), "Time: --:--:--");
    EXPECT_EQ(Text("BestRespawns"), "Best Respawns: --");
    EXPECT_FALSE(game.Object("NewBest").IsActive());
}

// Someone else holds some of the files across the finish and until the panel is shown. The service takes
// what the device cannot.
TEST_F(RaceRules, ThePanelSaysInOneLineWhenTheRaceIsNotStoredYet) {
    struct Case {
        std::vector<const char*> lockedFiles;
        const char* line;
    };
    const Case cases[] = {{{}, ""},
                          {{"service.db"}, "Not sent yet, will retry later"},
                          {{"device.db"}, ""},
                          {{"device.db", "service.db"}, "Not saved yet, trying again"}};
    for (const auto& [lockedFiles, line] : cases) {
        StartAtOnce();
        Database::Patience patience = Database::UsualPatience;
        std::list<Database> others;
        for (const char* file : lockedFiles)
            others.emplace_back(game.settings.dataFolder / file, "", patience).Run("BEGIN EXCLUSIVE");
        game.RunFor(0.2f);
        FinishAndWaitForThePanel();
        EXPECT_EQ(Text("Storage"), line) << lockedFiles.size();
    }
}

// Someone else holds both files across the finish, or the disk is full, until the panel is shown. The line
// follows what happens while the panel stands.
TEST_F(RaceRules, ARaceAndItsScoreHeldUpAtTheFinishAreStoredAndSentOnceTheyCanBe) {
    enum class HeldUp { ByLocks, ByAFullDisk };
    DataManager::Instance();
    float seconds = 1.0f;  // Each race faster than the last, so that the board takes each score.
    for (const HeldUp heldUp : {HeldUp::ByLocks, HeldUp::ByAFullDisk}) {
        StartAtOnce();
        game.RunFor(seconds -= 0.3f);
        {
            const Testing::LockWaits waits;  // So that the finish does not stand for seconds.
            std::optional<Database> device;
            std::optional<Database> service;
            std::optional<Testing::FailingWrites> fullDisk;
            if (heldUp == HeldUp::ByLocks) {
                device.emplace(Lock("device.db"));
                service.emplace(Lock("service.db"));
            } else {
                fullDisk.emplace();
            }
            FinishAndWaitForThePanel();
            EXPECT_EQ(Text("Storage"), "Not saved yet, trying again");
        }
        EXPECT_EQ(OnTheBoard(), "0");
        EXPECT_TRUE(game.RunUntil([&] { return Text("Storage").empty(); }, 10)) << Text("Storage");
        EXPECT_EQ(OnTheBoard(), "1");
    }
}

// Each line says only what will come true: a score or a record that the service did not take goes with the
// next score or synchronisation, but a record larger than the service takes never goes.
TEST_F(RaceRules, ThePanelSaysNotSentOnlyOfWhatWillBeSent) {
    DataManager& data = *DataManager::Instance();
    game.RunFor(0.2f);
    const Testing::LockWaits waits;
    float seconds = 1.4f;
    const auto race = [&] {
        StartAtOnce();
        game.RunFor(seconds -= 0.3f);
    };
    const auto finishWithTheServiceLocked = [&] {
        race();
        const Database service = Lock("service.db");
        FinishAndWaitForThePanel();
    };

    data.enableCloudSync = false;
    finishWithTheServiceLocked();
    EXPECT_EQ(Text("Storage"), "Not sent yet, will retry later") << "a score alone";

    // The score goes once the lock ends, while the record waits for the next synchronisation.
    data.enableCloudSync = true;
    finishWithTheServiceLocked();
    Boards::SendUnsent();
    game.RunFor(0.5f);
    ASSERT_FALSE(Boards::HasUnsent());
    EXPECT_EQ(Text("Storage"), "Not sent yet, will retry later") << "a record alone";

    CloudStore::Write("game_save_data",
                      fmt::format(R"({{"version": "{}"}})", std::string(Synchronization::LargestText, '1')));
    data.LoadData();
    race();
    FinishAndWaitForThePanel();
    EXPECT_EQ(Text("Storage"), "Saved here only, too large to send");
    EXPECT_EQ(OnTheBoard(), "1");
}

TEST_F(RaceRules, ASceneOutsideTheCatalogueRecordsNothingAndOffersNoNextLevel) {
    ProgressionManager::Instance()->allMaps.front() = nullptr;
    StartAtOnce();
    FinishAndWaitForThePanel();

    EXPECT_THAT(game.Warnings(),
                ElementsAre("Current scene 'Test' does not match any MapData in ProgressionManager."));
    EXPECT_FALSE(ProgressionManager::Instance()->IsLevelUnlocked(2));
    EXPECT_FALSE(game.Object("NextLevel").IsActive());
}

TEST_F(RaceRules, ACatalogueWithARepeatedNumberIsRefusedInOneLineAndRecordsNoRace) {
    game.WriteAsset("scenes/Menu.json", R"({"objects": [{"name": "Progression", "components": {
        "ProgressionManager": {"allMaps": [{"mapNumber": 1, "sceneName": "Test"}, {"mapNumber": 1, "sceneName": "Next"}]}}}]})");
    game.Restart();
    game.Load("Menu");
    StartAtOnce();
    FinishAndWaitForThePanel();

    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("so the catalogue is refused")));
    EXPECT_THAT(game.Warnings(), IsEmpty());
    EXPECT_EQ(DataManager::Instance()->GetLevelRecord(1), nullptr);
    EXPECT_FALSE(ProgressionManager::Instance()->IsLevelUnlocked(2));
    EXPECT_FALSE(game.Object("NextLevel").IsActive());
}

TEST_F(RaceRules, ThePanelsButtonsLeadWhereTheySayWithTimeRunning) {
    struct Case {
        std::string_view button, scene;
        int levelOnMenu;
    };
    for (const Case& c :
         {Case{"PausePanel/Card/Restart", "Test", -1}, Case{"PausePanel/Card/Menu", "Menu", 1},
          Case{"NextLevel", "Next", -1}, Case{"FinishPanel/Card/Buttons/Menu", "Menu", 2}}) {
        MenuNavigationManager::Instance()->ResetNavigation();
        StartAtOnce();
        const Ref<GameManager> race = GameManager::Instance();
        c.button.starts_with("Pause") ? race->TogglePause() : race->FinishRace();
        game.RunFor(3);

        Press(c.button);
        ASSERT_TRUE(game.RunUntil([&] { return !race; })) << c.button;
        EXPECT_EQ(Scenes::ActiveName(), c.scene);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(MenuNavigationManager::Instance()->LevelToSelectOnMenu(), c.levelOnMenu);
    }
}

TEST_F(RaceRules, TheGaugesShowSpeedGearAndStraightLineProgress) {
    LoadRace(Gate("FinishLine", 200), R"("Screen/Hud/Gauges/Speed": {"components": {"SpeedometerUI": {
        "speedUnit": "MPH", "decimalPlaces": 1, "smoothSpeed": false, "displayFormat": "{0} km/h"}}})");
    auto& controller = game.Find<Corvane::HalvexVehicleController>();
    controller.SetEnabled(false);
    // 36.4 m/s in all, past the third of the shipped gear speeds, but only 10 m/s of it backwards.
    controller.localVehicleVelocity = {35, 0, -10};
    game.Object("Car").SetPosition({0, 0.8f, 100});
    game.Step();
    EXPECT_EQ(Text("Gauges/Speed"), "22.4 mph");
    EXPECT_EQ(Text("Gauges/Gear"), "3");
    EXPECT_EQ(Text("Progress"), "50%");

    LoadRace(
        Gate("FinishLine", 200),
        R"("Screen/Hud/Clock/Progress": {"components": {"RaceProgressUI": {"finishLineTransform": "Car"}}})");
    EXPECT_EQ(Text("Progress"), "100%");
}

TEST_F(RaceRules, ACarThatFinishesInASkidFallsQuiet) {
    StartAtOnce();
    const auto& skid = game.Find<Corvane::WheelSkid>();
    const auto& sound = game.Find<Corvane::AudioSystem>();
    game.Hold(Control::Up);
    game.RunFor(0.6f);
    ASSERT_GT(skid.skidTotal, 0.3f);

    FinishAndWaitForThePanel();
    EXPECT_EQ(skid.skidTotal, 0);
    EXPECT_EQ(sound.engineSound->pitch, sound.minPitch);
}

TEST_F(RaceRules, TheFinishCameraCopesWithNoIdleSpeedNoOrbitalBodyAndNoTarget) {
    const auto finishWith = [&](const std::function<void()>& change) {
        StartAtOnce();
        change();
        GameManager::Instance()->FinishRace();
        game.RunFor(5);
    };
    finishWith([&] { game.Find<RaceFinishCinematic>().idleRotationSpeed = 0; });
    EXPECT_EQ(game.Find<OrbitalBody>().horizontalAxisValue, 360);

    finishWith([&] { game.Find<OrbitalBody>().Destroy(); });
    const Vec3 bearing = game.Object("FinishCamera").Position() - game.Object("Car").Position();
    EXPECT_NEAR(SignedAngle(-Axis::Forward, ProjectOnPlane(bearing, Axis::Up), Axis::Up), -90, 3);

    finishWith([&] {
        game.Find<OrbitalBody>().Destroy();
        game.Object("Car").tag.clear();
    });
    EXPECT_FALSE(game.Object("FinishCamera").IsActive());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
