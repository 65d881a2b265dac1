/*
 * Plays whole races through held and pressed keys: one from the countdown to the stored result,
 * one lost to an obstacle and played again. The fixture's helpers are stages of a race and depend
 * on what the stage before left in the clock, the car and the log. WaitOutTheCountdown comes
 * first, FallAndRespawn needs a car already steered off the plain, and ExpectStored comes last
 * because it restarts the game.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/player/save/data_manager.h"
#include "game/race/hud/race_timer_ui.h"
#include "game/race/race_fixture.h"
#include "game/race/track/respawn_script.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"

using namespace Engine;
using Mirel::Utility::ZarkoNitroBoost;
using Velmora::Managers::LeaderboardManager;

namespace {

class WholeRace : public RaceTest {
protected:
    // What the car has at the moment a respawn lets it go.
    struct Release {
        Vec3 position;
        Vec3 velocity;
        float boostLeft;

        // Compares the floats exactly, so two equal releases mean that the snapshot was restored
        // without any drift.
        bool operator==(const Release&) const = default;
    };

    Body& CarBody() const { return game.Get<Body>("Car"); }
    float Clock() const { return game.Find<Corvane::RaceTimerUI>().CurrentTime(); }

    bool IsMusicPlaying() const {
        return std::ranges::any_of(game.Object("Music").GetAllInChildren<AudioSource>(),
                                   [](const auto& source) { return source->IsPlaying(); });
    }

    void WaitOutTheCountdown() {
        const double start = Time::Now();
        ASSERT_TRUE(RunUntilState(GameState::Racing));
        // Game time from the call to the start of racing, accepted from 5.1 to 5.5 seconds.
        EXPECT_NEAR(Time::Now() - start, 5.3, 0.2);
        // The throttle is already held during the countdown, so a car still at the start shows
        // that it had no effect until now.
        EXPECT_LT(std::abs(game.Object("Car").Position().z), 0.05f);
    }

    // Must be called with the race running and the music on, since the same key pauses and
    // resumes.
    void PauseAndResume() {
        EXPECT_TRUE(IsMusicPlaying());
        game.Press(Control::Escape);
        // Both values are taken after the key press, so the comparisons two seconds later can be
        // exact.
        const float pausedAt = Clock();
        const Vec3 place = game.Object("Car").Position();
        game.RunFor(2);
        EXPECT_EQ(Clock(), pausedAt);
        EXPECT_EQ(game.Object("Car").Position(), place);
        EXPECT_FALSE(IsMusicPlaying());
        EXPECT_TRUE(game.Object("PausePanel").IsActive());

        game.Press(Control::Escape);
        EXPECT_TRUE(IsMusicPlaying());
        EXPECT_FALSE(game.Object("PausePanel").IsActive());
    }

    // The body is kinematic while the respawn holds the car. The first wait finds the start of
    // that hold and the second its end, and the values are read at once, before the held throttle
    // can add to them.
    Release FallAndRespawn() {
        EXPECT_TRUE(game.RunUntil([&] { return CarBody().IsKinematic(); }));
        EXPECT_TRUE(game.RunUntil([&] { return !CarBody().IsKinematic(); }));
        return {game.Object("Car").Position(), CarBody().Velocity(),
                game.Find<ZarkoNitroBoost>().GetRemainingTime()};
    }

    // Each search goes on from the line found last, so other lines may stand in between but an
    // earlier line cannot match. Matching is by case-sensitive prefix: "Race Finished!" does not
    // match "Race Finished on map: Plain (Level 1)".
    void ExpectInOrder(std::initializer_list<std::string_view> fragments) const {
        auto line = game.log.lines.begin();
        for (const std::string_view fragment : fragments) {
            line = std::find_if(line, game.log.lines.end(),
                                [&](const auto& l) { return l.text.starts_with(fragment); });
            ASSERT_NE(line, game.log.lines.end()) << fragment;
        }
    }

    void ExpectTheCarToRestUnderAnOrbitingCamera() {
        game.RunFor(4);
        EXPECT_TRUE(CarBody().IsKinematic());
        const Vec3 car = game.Object("Car").Position();
        // The vertical part is dropped so that the angle between two bearings measures only the
        // turn around the car.
        const auto bearing = [&] {
            return ProjectOnPlane(game.Find<Camera>().Object().Position() - car, Axis::Up);
        };
        const Vec3 before = bearing();
        game.RunFor(2);
        // 30 degrees in 2 seconds, which is 15 degrees per second.
        EXPECT_NEAR(Angle(before, bearing()), 30, 2);
        EXPECT_EQ(game.Object("Car").Position(), car);
    }

    // The restart comes first so that the values are read back from storage. The 2 respawns are
    // the two falls of the test.
    void ExpectStored(float time) {
        game.Restart();
        EXPECT_EQ(DataManager::Instance()->CurrentData().GetBestTime(1), time);
        EXPECT_EQ(DataManager::Instance()->CurrentData().GetBestRespawns(1), 2);
        EXPECT_EQ(DataManager::Instance()->CurrentData().highestUnlockedLevel, 2);

        game.RunFor(0.2f);
        LeaderboardManager::Instance()->LoadTopScores(1);
        // Gives the requested scores time to reach the cache that is read next.
        game.RunFor(0.2f);
        const auto rows = LeaderboardManager::Instance()->GetCachedScores(1).value();
        ASSERT_THAT(rows, SizeIs(1));
        // Scores are in milliseconds: a time of 62.5 s is stored as 62500, give or take 1 for
        // rounding.
        EXPECT_NEAR(static_cast<double>(rows[0].ScoreValue()), time * 1000.0, 1.0);
        EXPECT_EQ(rows[0].Tag(), "R2");
    }
};

TEST_F(WholeRace, RunsFromTheCountdownToTheStoredResultByInputAlone) {
    // The abyss is a trigger 4 m thick around a height of -20, so its top is at -18, and it is
    // wide enough to catch a car that leaves the plain on any side.
    LoadRace(Gate("NitroPickup", 20, R"("boostDuration": 4)") + Gate("Checkpoint", 50) +
             Gate("FinishLine", 500) + R"(,
        {"name": "Abyss", "position": [0, -20, 0], "components": {
            "BoxCollider": {"isTrigger": true, "size": [4000, 4, 4000]}, "DeathZone": {}}})");
    // Held before the countdown and not released, so the car also drives on by itself after each
    // respawn.
    game.Hold(Control::Up);
    WaitOutTheCountdown();
    game.RunFor(1);
    PauseAndResume();

    // Twice: bear right until over the edge of the plain.
    const auto veerOff = [&] {
        game.Hold(Control::Right);
        EXPECT_TRUE(game.RunUntil([&] { return game.Object("Car").Position().x > 100; }));
        game.Release(Control::Right);
        return FallAndRespawn();
    };
    // Stops as soon as the checkpoint is logged, because the velocity read next must equal the
    // restored one exactly.
    ASSERT_TRUE(game.RunUntil([&] { return game.log.Count("Checkpoint activated") > 0; }));
    const Vec3 velocityAtCheckpoint = CarBody().Velocity();
    const Release first = veerOff();
    EXPECT_EQ(first.velocity, velocityAtCheckpoint);
    // More than 2 of the pickup's 4 seconds are left, as the respawn gives back the boost of the
    // checkpoint and not what the detour left over.
    EXPECT_GT(first.boostLeft, 2);
    // The same fall twice from one snapshot: the car is set still in the middle of the road through the
    // checkpoint, with the boost that it had there.
    EXPECT_EQ(veerOff(), (Release{{0, 0.86f, 50}, {}, first.boostLeft}));
    // Being put back on the checkpoint twice does not activate it again.
    EXPECT_EQ(game.log.Count("Checkpoint activated"), 1);

    ASSERT_TRUE(RunUntilState(GameState::Finished));
    // Taken at the moment of the finish. The panels and the stored record are compared with it
    // seconds later, so a clock that ran on would show.
    const float time = Clock();
    const std::string timeSeen = Text("Clock/Time");
    ExpectInOrder({"RACE FINISHED HANDLER CALLED", "Race Finished on map: Plain (Level 1)",
                   "Level 1 completed.", "Race Finished!"});
    EXPECT_FALSE(game.Object("Hud").IsActive());
    EXPECT_FALSE(game.Object("FinishPanel").IsActive());

    ExpectTheCarToRestUnderAnOrbitingCamera();
    EXPECT_EQ(Text("FinishPanel/Card/Time"), "Time: " + timeSeen);
    EXPECT_EQ(Text("BestTime"), "Best Time: " + timeSeen);
    EXPECT_EQ(Text("Respawns"), "Respawns: 2");
    EXPECT_TRUE(game.Object("NewBest").IsActiveInScene());
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Warnings(), IsEmpty());
    ExpectStored(time);
}

TEST_F(WholeRace, AnObstacleReloadsTheLevelWithNothingLeftOver) {
    LoadRace(Gate("NitroPickup", 10) + Gate("ObstacleCollision", 30) + Gate("FinishLine", 500));
    game.Hold(Control::Up);
    // Returns the number of live objects two seconds after the loss. By then the level has been
    // reloaded and stands in its countdown of about five seconds.
    const auto loseAndCountWhatLives = [&] {
        EXPECT_TRUE(RunUntilState(GameState::Racing));
        game.Press(Control::R);
        EXPECT_TRUE(RunUntilState(GameState::Losing));
        EXPECT_EQ(Time::Scale(), 1);
        game.RunFor(2);
        return Tracked::LiveCount();
    };
    // The baseline is itself taken after a reload, so the second count compares like with like,
    // and equal numbers mean that a reload leaves nothing behind.
    const std::size_t afterFirstLoss = loseAndCountWhatLives();
    EXPECT_EQ(State(), GameState::Countdown);
    EXPECT_EQ(Clock(), 0);
    EXPECT_EQ(game.Find<RespawnScript>().RespawnCount(), 0);
    EXPECT_FALSE(game.Find<ZarkoNitroBoost>().IsBoosting());
    EXPECT_LT(std::abs(game.Object("Car").Position().z), 0.05f);

    // Up is not pressed again: the second run into the obstacle relies on the key still being held
    // from the first.
    EXPECT_EQ(loseAndCountWhatLives(), afterFirstLoss);
    EXPECT_EQ(game.log.Count("Player Lost!"), 2);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
