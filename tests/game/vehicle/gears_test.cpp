/*
 * Tests the gear system and the engine sound that follows it. Most checks use a suspended car with
 * its controller off, so the speed and ground contact written by hand stay put, and GearAt sets a
 * speed, steps once and reads the gear. The tests that need a moving car load the scene again,
 * which undoes the suspension and the event subscription.
 */
#include "car_rig.h"
#include "game/vehicle/gears/audio_system.h"
#include "game/vehicle/gears/gear_system.h"

using namespace Corvane;
using namespace Engine;

namespace {

struct Gears : CarRig {
    Gears() {
        Load(
            R"("GearSystem": {"gearSpeeds": [40, 80, 120, 160, 220]}, "HalvexVehicleController": {"MaxSpeed": 250},
                "AudioSystem": {"minPitch": 1, "maxPitch": 2})");
        Suspend();
        Car().vehicleIsGrounded = true;
        Car().VehicleEvents.OnGearChange.Subscribe(&Car(), [this] { ++changes; });
    }

    int GearAt(float speed) {
        Car().localVehicleVelocity = {0, 0, speed};
        game.Step();
        return Part<GearSystem>().currentGear;
    }

    AudioSource& EngineSound() const { return *Part<AudioSystem>().engineSound; }

    // Gear change events heard, not changes of `currentGear`: without throttle the gear moves and
    // this stays 0.
    int changes = 0;
};

TEST_F(Gears, TheGearCountsTheThresholdsPassedAndDoesNotDropAtRest) {
    const std::pair<float, int> run[] = {{0, 1},   {80, 1}, {81, 2}, {221, 5},
                                         {130, 3}, {0, 3},  {40, 3}, {41, 1}};
    // A threshold must be exceeded: 80 passes only the 40 and gives gear 1, while 81 gives gear 2.
    // At 0 or 40 none is passed, so the gear stays at 3, and 41 brings it down to 1.
    for (const auto& [speed, gear] : run) EXPECT_EQ(GearAt(speed), gear) << speed;
    EXPECT_EQ(changes, 0);
}

TEST_F(Gears, AChangeUnderThrottleCutsItBrieflyUnlessTheLastIsStillHeard) {
    game.Hold(Control::Up);
    game.RunFor(0.6f);
    GearAt(81);
    EXPECT_LT(EngineSound().volume, 0.55f);
    // Comes one step after the first change, whose sound is still playing, so no second event is
    // counted.
    GearAt(121);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Car().accelerationInput, 0);

    game.RunFor(0.24f);
    EXPECT_TRUE(Part<GearSystem>().isShiftingGear);
    game.RunFor(0.1f);
    EXPECT_FALSE(Part<GearSystem>().isShiftingGear);
    EXPECT_GT(Car().accelerationInput, 0.9f);

    game.RunFor(1);
    // Neither reversing at speed nor a jump to 121 in the air may count as a change.
    GearAt(-81);
    Car().vehicleIsGrounded = false;
    GearAt(121);
    EXPECT_EQ(changes, 1);
}

TEST_F(Gears, ACarHiddenDuringAChangeGetsItsThrottleBack) {
    game.Hold(Control::Up);
    GearAt(81);
    ASSERT_FALSE(Car().CanAccelerate);
    // Hides the car in the middle of the shift pause; the throttle must not stay locked once it is
    // back.
    game.Object("Car").SetActive(false);
    game.Object("Car").SetActive(true);
    game.RunFor(0.4f);
    EXPECT_TRUE(Car().CanAccelerate);
    EXPECT_FALSE(Part<GearSystem>().isShiftingGear);
}

TEST_F(Gears, ThePitchFollowsTheBandAndBouncesOffTheLimiter) {
    Load(R"("GearSystem": {"gearSpeeds": [4, 8, 12, 16, 22]}, "AudioSystem": {"minPitch": 1, "maxPitch": 2},
            "HalvexVehicleController": {"MaxSpeed": 25, "RollingResistance": 0})");
    // The pitch is 1 plus the speed over the upper end of the gear's band: 6/8 = 0.75 in first,
    // 10/12 in second, and 22.5/25 = 0.9 in top gear, where MaxSpeed is the end. No rolling
    // resistance, so the speed holds for the second it takes the pitch to settle.
    const std::pair<float, float> run[] = {{6, 1.75f}, {10, 1 + 10 / 12.0f}, {22.5f, 1.9f}, {0, 1}};
    for (const auto& [speed, pitch] : run) {
        CarBody().SetVelocity({0, 0, speed});
        game.RunFor(1);
        EXPECT_NEAR(EngineSound().pitch, pitch, 1e-3f) << speed;
    }

    game.Hold(Control::Up);
    game.Hold(Control::Space);
    // Throttle against the handbrake: the pitch must climb near its maximum of 2, then drop
    // sharply within 0.1 s.
    EXPECT_TRUE(game.RunUntil([&] { return EngineSound().pitch > 1.92f; }, 1));
    EXPECT_TRUE(game.RunUntil([&] { return EngineSound().pitch < 1.8f; }, 0.1f));
}

TEST_F(Gears, NoGearsGiveOneErrorAndTheCarStillDrives) {
    Load(R"("GearSystem": {"gearSpeeds": []})");
    game.Hold(Control::Up);
    game.RunFor(0.5f);
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("gearSpeeds")));
    EXPECT_GT(Car().localVehicleVelocity.z, 1);
}

}  // namespace
