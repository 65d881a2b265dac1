/*
 * Tests the nitro boosts, for the greater part on a car hung weightless in the air with its
 * controller off, so that a change of velocity comes from the boost. Fit loads that car, adds the
 * boost and logs its start and end in a shared string. A test then activates the boost by call,
 * key or button and compares force, log, flames and sound. Fit must come before any other set-up
 * of the car, because it reloads the scene.
 */
#include "car_rig.h"
#include "engine/scene/assets/assets.h"
#include "game/vehicle/boost/nitro_boost.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"

using namespace Engine;
using namespace Mirel::Utility;

namespace {

struct Boosts : CarRig {
    /// Gives the car a boost with the defaults but for `fields`, in place of its own.
    template <class T>
    T& Fit(std::string_view fields = "") {
        // Doubled braces are fmt's escape for a literal one. The comma before `fields` goes in
        // only when there are fields, as the JSON would be malformed with a trailing one.
        Load(fmt::format(R"("{}#fitted": {{"vehicleRigidbody": ".", "nitroVfx": "Flames",
                                "boostLoopClip": "sounds/boost_loop.wav"{}{}}})",
                         TypeOf<T>().name, fields.empty() ? "" : ",", fields));
        Suspend();
        // The car can hold several boosts of type T, and the last one found is taken as the fitted
        // one.
        T& boost = *game.Object("Car").GetAllInChildren<T>().back();
        boost.OnBoostStart.Subscribe(&boost, [this] { events += "start "; });
        boost.OnBoostEnd.Subscribe(&boost, [this] { events += "end "; });
        return boost;
    }

    // Works back from the velocity gained in one physics step: force = change of velocity * mass /
    // step. This holds only while gravity and the controller are off, as Suspend leaves them.
    Vec3 ForceOfNextStep() {
        const Vec3 before = CarBody().Velocity();
        game.Step();
        return (CarBody().Velocity() - before) * CarBody().mass / Step;
    }

    bool IsSeenAndHeard() const {
        return game.Object("Flames").IsActive() && Part<AudioSource>().IsPlaying();
    }
    // Not the opposite of IsSeenAndHeard: if just the flames or just the sound is still on, both
    // return false.
    bool IsHiddenAndSilent() const {
        return !game.Object("Flames").IsActive() && !Part<AudioSource>().IsPlaying();
    }

    // Grows over the whole test. A test that calls Fit in a loop and compares the log has to clear
    // it each time.
    std::string events;
};

TEST_F(Boosts, TheForceFollowsDirectionTypeSpeedAndGround) {
    struct Case {
        const char* fields;
        Vec3 velocity;
        Vec3 force;
    };
    // The car faces +x, and a quarter of the boost has gone by.
    const Case cases[] = {
        {"", {}, {1000, 0, 0}},
        {R"("boostDirection": "Backward")", {}, {-1000, 0, 0}},
        {R"("boostDirection": "Custom", "customBoostDirection": [2, 0, 0])", {}, {0, 0, -2000}},
        {R"("boostDirection": "Velocity")", {0, -9, 3}, {0, 0, 1000}},
        {R"("boostDirection": "Velocity")", {0, -9, 0}, {}},
        {R"("boostType": "Exponential")", {}, {750, 0, 0}},
        {R"("boostType": "CustomCurve")", {}, {250, 0, 0}},
        {"", {0, 0, 100}, {500, 0, 0}},
        {R"("maxSpeed": 0)", {0, 0, 100}, {1000, 0, 0}},
        {R"("allowBoostInAir": false)", {}, {}},
    };
    // After one of four steps, Exponential gives 1000 * 3/4 = 750, and the default curve gives
    // 250. The yaw of 90 degrees turns the custom local +x into world -z, and its length of 2
    // doubles the force. Velocity drops the vertical part, so a car that only falls gets no push.
    // A `maxSpeed` of 0 lifts the speed limit that halves the force at 100.
    for (const Case& c : cases) {
        Fit<ZarkoNitroBoost>(c.fields).ActivateBoost(4 * Step);
        game.Object("Car").SetRotation(FromEuler({0, 90, 0}));
        Car().vehicleIsGrounded = false;
        CarBody().SetVelocity(c.velocity);
        EXPECT_THAT(ForceOfNextStep(), IsNear(c.force)) << c.fields;
    }
}

TEST_F(Boosts, ActivatingAgainSetsTheTimeWithoutStartingAgain) {
    ZarkoNitroBoost& boost = Fit<ZarkoNitroBoost>();
    boost.ActivateBoost(4);
    boost.ActivateBoost(0.11f);
    EXPECT_EQ(boost.GetRemainingTime(), 0.11f);
    EXPECT_TRUE(IsSeenAndHeard());

    game.RunFor(0.3f);
    // Six full steps of 1000 are expected from the 0.11 s. Had the first 4 s still counted, the
    // push would have lasted through the whole 0.3 s.
    EXPECT_NEAR(CarBody().Velocity().z * CarBody().mass / Step, 6 * 1000, 1);
    EXPECT_EQ(events, "start end ");
    EXPECT_EQ(boost.GetTotalDuration(), 0.11f);
    EXPECT_TRUE(IsHiddenAndSilent());
}

TEST_F(Boosts, RestoringCarriesOnOrClearsWithoutEvents) {
    ZarkoNitroBoost& boost = Fit<ZarkoNitroBoost>(R"("boostType": "Exponential")");
    // The step about to run uses up the extra Step, which leaves 1 s of 4 and so a force of 1000 *
    // 1/4 = 250.
    boost.RestoreState(true, 1 + Step, 4);
    EXPECT_TRUE(IsSeenAndHeard());
    EXPECT_THAT(ForceOfNextStep(), IsNear(Vec3(0, 0, 250)));

    // With no time left, restoring an active boost clears it, the total duration included, and
    // logs no end.
    boost.RestoreState(true, 0, 5);
    EXPECT_FALSE(boost.IsBoosting());
    EXPECT_EQ(boost.GetTotalDuration(), 0);
    EXPECT_TRUE(IsHiddenAndSilent());
    EXPECT_EQ(events, "");
}

// Copies the car into an emptied scene and activates its own boost before a frame has run, so the
// boost must not rely on set-up done in its first frame.
TEST_F(Boosts, OneActivatedBeforeItsFirstFrameWorks) {
    game.LoadObjects("[]");
    World::Copy(Assets::Load<Template>("templates/Car.json")).Get<ZarkoNitroBoost>()->ActivateBoost(1);
    game.RunFor(0.1f);
    EXPECT_TRUE(IsSeenAndHeard());
    EXPECT_GT(CarBody().Velocity().z, 0.1f);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Boosts, AHeldKeyBoostsAgainAfterTheDurationPlusTheCooldown) {
    NitroBoost& boost =
        Fit<NitroBoost>(R"("boostType": "Exponential", "boostDuration": 0.5, "boostCooldown": 1)");
    boost.OnBoostCooldownStart.Subscribe(&boost, [this] { events += "cooling "; });
    boost.OnBoostCooldownEnd.Subscribe(&boost, [this] { events += "ready "; });
    game.Hold(Control::LeftShift);
    EXPECT_THAT(ForceOfNextStep(), IsNear(Vec3(0, 0, 20)));
    EXPECT_THAT(ForceOfNextStep(), IsNear(Vec3(0, 0, 40)));

    // The boost ends at 0.5 s, and the cooldown then lasts duration plus cooldown, 0.5 + 1 = 1.5
    // s, so the next start is due at 2 s. The two steps above and these 1.9 s stop short of that;
    // the next 0.2 s go past it.
    game.RunFor(1.9f);
    EXPECT_EQ(events, "start end cooling ");
    game.RunFor(0.2f);
    EXPECT_EQ(events, "start end cooling ready start ");
}

TEST_F(Boosts, EachActivationModeEndsInItsOwnWay) {
    struct Case {
        const char* mode;
        bool survivesRelease;
        bool survivesSecondPress;
    };
    for (const Case& c : {Case{"Hold", false, false}, {"SingleUse", true, true}, {"Toggle", true, false}}) {
        NitroBoost& boost = Fit<NitroBoost>(fmt::format(R"("activationMode": "{}")", c.mode));
        game.Hold(Control::LeftShift);
        game.RunFor(0.1f);
        EXPECT_TRUE(IsSeenAndHeard()) << c.mode;
        game.Release(Control::LeftShift);
        game.Step();
        EXPECT_EQ(boost.IsBoosting(), c.survivesRelease) << c.mode;
        // A Hold boost has already ended with the release and is off after this press too, a
        // SingleUse one ignores the press, and a Toggle one is ended by it.
        game.Press(Control::LeftShift);
        EXPECT_EQ(boost.IsBoosting(), c.survivesSecondPress) << c.mode;
    }
}

TEST_F(Boosts, ATogglePressActsOnceAtAnyFrameRate) {
    // At 200 frames a second most frames run no physics step; at 20 each runs two or three.
    for (const float frameSeconds : {1.0f / 20.0f, 1.0f / 200.0f}) {
        // Shifts the press against the physics steps, so that it falls into frames with and
        // without one.
        for (int framesBefore = 0; framesBefore < 4; ++framesBefore) {
            NitroBoost& boost = Fit<NitroBoost>(R"("activationMode": "Toggle")");
            events.clear();
            for (int i = 0; i < framesBefore; ++i) game.Step(frameSeconds);
            game.Hold(Control::LeftShift);
            game.Step(frameSeconds);
            game.Release(Control::LeftShift);
            for (float run = 0.0f; run < 0.5f; run += frameSeconds) game.Step(frameSeconds);
            // A lost press would leave the log empty, and one handled twice would add an "end ".
            EXPECT_EQ(events, "start ") << frameSeconds << " s a frame, after " << framesBefore;
            EXPECT_TRUE(boost.IsBoosting());
        }
    }
}

// A press made at time scale 0 is dropped and must not switch the boost on once time runs again.
TEST_F(Boosts, ATogglePressWhileTheGameStandsStillIsNotKept) {
    NitroBoost& boost = Fit<NitroBoost>(R"("activationMode": "Toggle")");
    Time::SetScale(0.0f);
    game.Press(Control::LeftShift);
    game.Step();
    Time::SetScale(1.0f);
    game.RunFor(0.1f);
    EXPECT_FALSE(boost.IsBoosting());
}

TEST_F(Boosts, AnUnknownKeyIsReportedOnceAndTheButtonStillWorks) {
    NitroBoost& boost = Fit<NitroBoost>(R"("activationKey": "Turbo", "useMobileInput": true)");
    boost.activationButton = World::Create("Button").Add<Corvane::UiButton_ZDK>();
    game.RunFor(0.1f);
    EXPECT_FALSE(boost.IsBoosting());
    // Calls the button's handler directly, with no pointer or canvas involved. By now many frames
    // have met the unknown key, yet the log must hold a single error.
    boost.activationButton->OnPointerDown({});
    game.Step();
    EXPECT_TRUE(boost.IsBoosting());
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Turbo")));
}

}  // namespace
