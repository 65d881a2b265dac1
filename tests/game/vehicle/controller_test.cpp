/*
 * Tests the vehicle controller on the shipped car, from refusing a faulty set-up to driving on the
 * test track. The tests load the car with some fields replaced, set inputs or velocity by hand or
 * through held keys, step the game and read the controller's state or the body's velocity back.
 * Where inputs are set by hand the input manager is switched off first, as it would write its own
 * over them.
 */
#include "car_rig.h"
#include "engine/ui/controls/button.h"
#include "game/tools/register_tools.h"
#include "game/vehicle/gears/gear_system.h"

using namespace Corvane;
using namespace Engine;

namespace {

using Controller = CarRig;

TEST_F(Controller, ACarThatCannotWorkGivesOneErrorAndIsSwitchedOff) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("CenterOfMass_air": null)", "CenterOfMass_air"},
        {R"("turnCurve": [])", "turnCurve"},
        {R"("Wheels": ["WheelFrontLeft", "WheelFrontRight", "WheelRearLeft"])", "four"},
        {R"("HardPoints": ["MountFrontLeft"])", "four"},
        {R"("Wheels": ["AirCentre", "AirCentre", "AirCentre", "AirCentre"])", "mesh"},
        {R"("Wheels": ["Shell", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"])", "below"},
        {R"("wheelRadius": 0)", "wheelRadius"},
        {R"("MaxSpeed": 0)", "MaxSpeed"},
        {R"("WheelSkid": "templates/car/Wheel.json")", "WheelSkid"},
        {R"("SkidMarkController": "templates/car/Wheel.json")", "Skidmarks"},
    };
    // The throttle stays down throughout, so a car that failed to switch itself off would try to
    // drive with the faulty field.
    game.Hold(Control::Up);
    for (const auto& [field, complaint] : cases) {
        SCOPED_TRACE(field);
        // The log outlives a reload, so the errors of the case before must go for the count of one
        // to hold.
        game.log.lines.clear();
        Load(fmt::format(R"("HalvexVehicleController": {{{}}})", field));
        game.RunFor(0.1f);
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_FALSE(Car().IsEnabled());
    }
}

TEST_F(Controller, TheInnerWheelSteersMoreAndCounterSteerStopsAtItsLock) {
    Load(R"("InputManager_ZDK": {"enabled": false},
            "HalvexVehicleController": {"MaxTurnAngle": 30, "turnCurve": [[0, 0.5]]})");
    Car().steerInput = 1;
    game.Step();
    EXPECT_GT(Car().ackermennRightAngle, 30);
    EXPECT_LT(Car().ackermennLeftAngle, 30);
    // The single key of `turnCurve` makes the factor 0.5 at any speed, so the wheel stands at half
    // its Ackermann angle. Wheels[1] is the front right one, the inner wheel in this turn.
    EXPECT_NEAR(ToEuler(Car().Wheels[1]->LocalRotation()).y, Car().ackermennRightAngle / 2, 0.01f);

    Car().AutoCounterSteer = true;
    Car().steerInput = 0;
    // Sliding at 40 to the left and 2 forwards puts the direction of travel about 87 degrees off
    // the nose, beyond the lock of 70, so both wheels stop at -70.
    CarBody().SetVelocity({-40, 0, 2});
    game.Step();
    EXPECT_EQ(Car().ackermennLeftAngle, -70);
    EXPECT_EQ(Car().ackermennRightAngle, -70);
}

TEST_F(Controller, OneStepOfEachPedalChangesTheSpeedAsTuned) {
    struct Case {
        const char* name;
        float speed, throttle, handbrake;
        bool isShifting;
        float acceleration;
    };
    const Case cases[] = {
        {"throttle follows the curve", 10, 1, 0, false, 7.5f},
        {"braking doubles at MaxSpeed", 40, -1, 0, false, -20},
        {"reversing follows the curve", -10, -1, 0, false, -7.5f},
        {"coasting", 10, 0, 0, false, -2},
        {"the least throttle ends coasting", 10, 0.0001f, 0, false, 0},
        {"the shift pause ends coasting", 10, 0, 0, true, 0},
        {"the handbrake beats the throttle", 10, 1, 1, false, -50},
    };
    Load(R"("InputManager_ZDK": {"enabled": false}, "GearSystem": {"enabled": false},
            "HalvexVehicleController": {"MaxSpeed": 40, "Acceleration": 10, "RollingResistance": 2,
                "brakeAcceleration": 50, "AccelerationCurve": [[0, 1, -1, -1], [1, 0, -1, -1]]})");
    game.RunFor(1);
    // The curve is a straight line from 1 at rest to 0 at MaxSpeed. At 10 of 40 it gives 0.75, and
    // 0.75 * 10 = 7.5. Coasting loses the rolling resistance of 2. A throttle of 0.0001 adds next
    // to nothing but still lifts that loss, which is why 0 is expected there.
    for (const Case& c : cases) {
        CarBody().SetVelocity({0, 0, c.speed});
        Car().ProvideInputs(c.throttle, 0, c.handbrake);
        // Stays as set because the GearSystem is switched off; it would otherwise manage this flag
        // itself.
        Part<GearSystem>().isShiftingGear = c.isShifting;
        game.Step();
        EXPECT_NEAR((CarBody().Velocity().z - c.speed) / Step, c.acceleration, 0.1f) << c.name;
    }
}

TEST_F(Controller, TheDesignersCommandsFitTheGearsAndTheCurveToEachOther) {
    Load(
        R"("HalvexVehicleController": {"MaxSpeed": 200}, "GearSystem": {"gearSpeeds": [40, 80, 120, 160, 220]})");
    // Puts a key at each gear's share of MaxSpeed and drops by 0.2 a gear: 40/200 = 0.2 gives 1,
    // 120/200 = 0.6 gives 0.6 and 220/200 = 1.1 gives 0.2.
    Car().AdjustAccelerationCurveByGears();
    EXPECT_FLOAT_EQ(Car().AccelerationCurve.Evaluate(0.2f), 1.0f);
    EXPECT_FLOAT_EQ(Car().AccelerationCurve.Evaluate(0.6f), 0.6f);
    EXPECT_FLOAT_EQ(Car().AccelerationCurve.Evaluate(1.1f), 0.2f);

    GearSystem& gears = Part<GearSystem>();
    gears.AutoAdjustGearSpeeds();
    // The speeds rise by a nearly constant ratio of about 1.59 up to 190, which is 95% of
    // MaxSpeed. A single gear gets that top value, and an empty list gives a warning.
    EXPECT_THAT(gears.gearSpeeds, ElementsAre(30, 48, 75, 120, 190));
    gears.gearSpeeds = {1};
    gears.AutoAdjustGearSpeeds();
    EXPECT_THAT(gears.gearSpeeds, ElementsAre(190));
    gears.gearSpeeds.clear();
    gears.AutoAdjustGearSpeeds();
    EXPECT_THAT(game.Warnings(), ElementsAre("No gears defined!"));
}

TEST_F(Controller, BothCarsOfTheTestTrackDriveWithoutAComplaint) {
    // Added before the restart, so that the restarted game has the tools registered when the track
    // loads.
    game.settings.registrations.push_back(RegisterTools);
    game.Restart();
    game.Load("TestTrack");
    game.Hold(Control::Up);
    game.RunFor(1);
    EXPECT_GT(Car().localVehicleVelocity.z, 5);

    // Up is still held, so the second car has to pick up the throttle on its own after the switch.
    game.Get<Button>("NextCar").Press();
    game.RunFor(1);
    EXPECT_GT(game.Get<HalvexVehicleController>("DriftCar").localVehicleVelocity.z, 5);
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Warnings(), IsEmpty());
}

}  // namespace
