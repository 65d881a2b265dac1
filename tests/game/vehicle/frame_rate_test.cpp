/*
 * Drives Level1 from start to finish on the throttle alone at several frame rates, steady and
 * uneven, and checks that the race time and the number of take-offs hardly depend on them.
 * ThrottleAlone runs one race in a game of its own and returns both figures, and the test compares
 * them over ten runs.
 */
#include "engine/core/random.h"
#include "game/race/game_manager.h"
#include "game/race/hud/race_timer_ui.h"
#include "game/register_game.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "support/harness.h"

using namespace Engine;

namespace {

struct Race {
    float seconds = 0.0f;  ///< On the race clock.
    int takeOffs = 0;
};

/// Holds Up from the start of Level1 to its finish, with frames of `shortest` to `longest` seconds.
Race ThrottleAlone(RandomStream& frames, float shortest, float longest) {
    Testing::Harness game{{RegisterGame}};
    game.LoadObjects(R"([{"template": "templates/Managers.json"}])");
    game.Load("Level1");
    game.Hold(Control::Up);
    const auto& car = game.Find<Corvane::HalvexVehicleController>();
    const auto hasFinished = [] { return GameManager::Instance()->CurrentState() == GameState::Finished; };
    Race run;
    // Gives up after 120 s of game time, so a car that gets stuck fails the check below instead of
    // looping forever.
    for (float seconds = 0.0f; !hasFinished() && seconds < 120.0f;) {
        const bool wasGrounded = car.vehicleIsGrounded;
        const float frame = frames.Range(shortest, longest);
        game.Step(frame);
        seconds += frame;
        // Adds 1 when the car was on the ground before the frame and is off it after.
        run.takeOffs += wasGrounded && !car.vehicleIsGrounded;
    }
    EXPECT_TRUE(hasFinished());
    run.seconds = game.Find<Corvane::RaceTimerUI>().CurrentTime();
    return run;
}

TEST(FrameRate, LeavesARaceOnTheThrottleAloneAsItWas) {
    RandomStream frames(16);
    std::vector<Race> runs;
    for (const float framesPerSecond : {20.0f, 30.0f, 60.0f, 144.0f, 200.0f}) {
        const float steady = 1.0f / framesPerSecond;
        // Equal bounds make every frame the same length; the run after it mixes frames from 5 to
        // 50 ms.
        runs.push_back(ThrottleAlone(frames, steady, steady));
        runs.push_back(ThrottleAlone(frames, 1.0f / 200.0f, 1.0f / 20.0f));
    }
    const auto [fastest, slowest] = std::ranges::minmax(runs, {}, &Race::seconds);
    // Allows 1% between the extremes: with a fastest run of 60 s, the slowest must stay under 60.6
    // s.
    EXPECT_LT(slowest.seconds / fastest.seconds, 1.01f)
        << "from " << fastest.seconds << " to " << slowest.seconds;
    for (const Race& run : runs) {
        EXPECT_EQ(run.takeOffs, runs.front().takeOffs) << "in the run of " << run.seconds << " s";
    }
}

}  // namespace
