/*
 * Tries the driving aids on the rig's car, loading only the components that a test needs. The
 * tests set pose, velocity or input by hand, run a few steps and compare the body's motion with
 * the value worked out for that time. Where the ground would disturb the result, Suspend is called
 * after Load and before any velocity is set.
 */
#include "car_rig.h"
#include "game/vehicle/aids/angular_velocity_reducer.h"
#include "game/vehicle/aids/car_switcher.h"
#include "game/vehicle/aids/collision_spark.h"
#include "game/vehicle/aids/custom_body_friction.h"

using namespace Corvane;
using namespace Engine;

namespace {

using Aids = CarRig;

TEST_F(Aids, TheBodyGripsOnlyWhileItLiesOnItsUpperHalf) {
    Load(R"("CustomBodyFriction": {"LowerBodyFriction": 0, "UpperBodyFriction": 0.5})");
    // The reference is kept through the whole test, so the aid has to change this material in
    // place.
    const PhysicsMaterial& material = *Part<Collider>().material;
    game.Object("Car").SetPositionAndRotation({0, 1, 0}, FromEuler({0, 0, 180}));
    game.RunFor(1);
    EXPECT_EQ(material.dynamicFriction, 0.5f);

    // Upright and 5 m up, the car falls only about 5 cm in the next 0.1 s, so the roof's friction
    // must go without a landing.
    game.Object("Car").SetPositionAndRotation({0, 5, 0}, {});
    game.RunFor(0.1f);
    EXPECT_EQ(material.dynamicFriction, 0);

    Car().SetEnabled(false);
    game.RunFor(1.5f);
    EXPECT_EQ(material.dynamicFriction, 0);
}

TEST_F(Aids, AirControlRollsAndPitchesAfterItsDelay) {
    // The input component is disabled so that it cannot replace the inputs provided by hand.
    Load(R"("InputManager_ZDK": {"enabled": false},
            "AirControl": {"airControlDelay": 0.21, "rollForce": 10, "pitchForce": 5})");
    Suspend();
    Car().ProvideInputs(1, 1, 0);
    Car().vehicleIsGrounded = true;
    // Longer than the delay of 0.21, so a delay counted from the start and not from leaving the
    // ground would be over too early.
    game.RunFor(0.3f);
    Car().vehicleIsGrounded = false;
    game.RunFor(0.2f);
    EXPECT_THAT(CarBody().AngularVelocity(), IsNear(Vec3()));
    // 0.2 s in the air is just short of the delay, and this step passes it. One step of
    // acceleration then gives 5 and -10 times the step length.
    game.Step();
    EXPECT_THAT(CarBody().AngularVelocity(), IsNear(Vec3(5, 0, -10) * Step));
}

TEST_F(Aids, OnlyAHardImpactSparksAndTheSparksGoAway) {
    for (const auto& [speed, sparks] : {std::pair{3.0f, false}, {20.0f, true}}) {
        Load(
            R"("CollisionSpark": {"Collision_impulse": 7000})",
            R"({"name": "Wall", "position": [0, 100, 4], "components": {"BoxCollider": {"size": [9, 9, 2]}}})");
        Suspend();
        // Sparks appear as further top-level objects, so the count rises with them and must return
        // to this number once they are gone.
        const int objects = World::Top().ChildCount();
        CarBody().SetVelocity({0, 0, speed});
        game.RunFor(0.4f);
        EXPECT_EQ(World::Top().ChildCount() > objects, sparks) << speed;
        game.RunFor(1);
        EXPECT_EQ(World::Top().ChildCount(), objects);
    }
}

TEST_F(Aids, ResettingLiftsAndRightsTheCarAtItsSpeed) {
    Load(R"("ResetVehicle": {})");
    Suspend();
    // Tilted, turned and upside down, so that lifting by 1 m from a height of 100, righting and
    // facing forward all show in the result.
    game.Object("Car").SetRotation(FromEuler({20, 70, 180}));
    CarBody().SetVelocity({5, 0, 0});
    game.Press(Control::R);
    game.Step();
    EXPECT_THAT(game.Object("Car").Forward(), IsNear(Axis::Forward));
    EXPECT_NEAR(game.Object("Car").Position().y, 101, 1e-3f);
    EXPECT_THAT(CarBody().Velocity(), IsNear(Vec3(5, 0, 0)));
}

TEST_F(Aids, TheReducerTakesAClampedShareOffOneLocalAxis) {
    Load(R"("AngularVelocityReducer": {})",
         R"({"name": "Bare", "components": {"AngularVelocityReducer": {}}})");
    // With a yaw of 90 degrees the car's local X lies along the world's Z and its local Z along
    // the world's X. Half off local X turns the 6 into 3, the share of -1 is clamped to 0 and
    // leaves the 5, and the share of 2 is clamped to 1 and takes the whole 4.
    game.Object("Car").SetRotation(FromEuler({0, 90, 0}));
    CarBody().SetAngularVelocity({4, 5, 6});
    Part<AngularVelocityReducer>().cancelAngularSpeed_local_X(0.5f);
    Part<AngularVelocityReducer>().cancelAngularSpeed_local_Y(-1);
    Part<AngularVelocityReducer>().cancelAngularSpeed_local_Z(2);
    EXPECT_THAT(CarBody().AngularVelocity(), IsNear(Vec3(0, 5, 3)));

    // This object has no body to slow down, which is reported as one error.
    game.Get<AngularVelocityReducer>("Bare").cancelAngularSpeed_local_X(1);
    EXPECT_THAT(game.Errors(), SizeIs(1));
}

TEST_F(Aids, TheTorqueKeysYawAndLeftWins) {
    Load(R"("LocalAxisTorqueController": {})");
    Suspend();
    game.Hold(Control::E);
    game.Step();
    EXPECT_THAT(CarBody().AngularVelocity(), IsNear(Axis::Up * 10.0f * Step));
    // E is still held. Q alone counts and takes back the turn of the step before; if the two keys
    // cancelled each other, that turn would remain.
    game.Press(Control::Q);
    EXPECT_THAT(CarBody().AngularVelocity(), IsNear(Vec3()));
}

TEST_F(Aids, TheSwitcherShowsOneDrivableCarAndRefusesWhatIsNotThere) {
    Load("", R"({"name": "Spare", "template": "templates/Car.json", "position": [9, 1, 0]},
                {"name": "Garage", "components": {"CarSwitcher": {"cars": ["Car", "Spare"]}}})");
    CarSwitcher& switcher = game.Find<CarSwitcher>();
    const auto shown = [&] {
        return std::vector{game.Object("Car").IsActive(), game.Object("Spare").IsActive()};
    };
    // The handbrake answers, so the car that is shown at the start also takes input.
    game.Press(Control::Space);
    EXPECT_EQ(Car().handbrakeInput, 1);
    EXPECT_THAT(shown(), ElementsAre(true, false));
    switcher.NextCar();
    EXPECT_THAT(shown(), ElementsAre(false, true));
    // Goes past the last car and back to the first.
    switcher.NextCar();

    // Three refusals with one warning each: an index equal to the number of cars, a negative one,
    // and a list without cars. The shown car and the index stay as they were.
    switcher.SwitchToCar(2);
    switcher.SwitchToCar(-1);
    switcher.cars.clear();
    switcher.NextCar();
    EXPECT_THAT(shown(), ElementsAre(true, false));
    EXPECT_EQ(switcher.currentCarIndex, 0);
    EXPECT_THAT(game.Warnings(), SizeIs(3));
}

}  // namespace
