/*
 * Tests how keys, gamepad and touch buttons become the steering, throttle and handbrake that the
 * controller receives. Touch reports pointer events at a button's place on the canvas, Hold and
 * Release work the controls, and Settled waits for the smoothing to end before reading the three
 * values. The gear system is off, so no shift pause cuts the throttle meanwhile.
 */
#include "engine/input/input.h"

#include "car_rig.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "game/vehicle/input/input_manager_zdk.h"
#include "game/vehicle/input/pointer_handler.h"

using namespace Corvane;
using namespace Engine;

namespace {

struct DriverInput : CarRig {
    DriverInput() {
        Load(
            R"("InputManager_ZDK": {"mobileInput": {"steerLeft": "SteerLeft", "steerRight": "SteerRight",
                    "accelerate": "Accelerate", "decelerate": "Decelerate", "handBrake": "HandBrake"}},
                "GearSystem": {"enabled": false})",
            R"({"name": "Touch", "template": "templates/ui/TouchControls.json", "components": {"Canvas": {}}})");
    }

    /// Each button has a finger of its own.
    void Touch(std::string_view name, PointerEvent::Kind kind = PointerEvent::Kind::Down) {
        const SceneObject& button = game.Object(name);
        const LayoutRect& rect = *button.Get<LayoutRect>();
        // Anchor and offset give the place in canvas units, while Report is given pixels, hence
        // the scaling. The sibling index serves as the finger's number, so Lift ends the same
        // touch that Touch began.
        const Vec2 centre = rect.anchorMin * Canvas::Size() + rect.anchoredPosition;
        Input::Current().Report({kind, centre * Canvas::PixelsPerUnit(), button.SiblingIndex()});
    }

    void Lift(std::string_view name) { Touch(name, PointerEvent::Kind::Up); }

    /// Steering, throttle and handbrake as the controller has them once the smoothing is over.
    Vec3 Settled() {
        game.RunFor(0.6f);
        return {Car().steerInput, Car().accelerationInput, Car().handbrakeInput};
    }
};

TEST_F(DriverInput, KeysAndButtonsAddUpWithinTheLimits) {
    game.Hold(Control::W);
    game.Hold(Control::PadStickRight, 0.5f);
    Touch("Accelerate");
    Touch("SteerLeft");
    Touch("HandBrake");
    // Half right on the stick plus full left on the button makes -0.5. W and the accelerate button
    // would make 2, held to 1.
    EXPECT_THAT(Settled(), IsNear(Vec3(-0.5f, 1, 1)));

    game.Release(Control::W);
    game.Hold(Control::S);
    game.Step();
    // S cancels the button that is still pressed, and one step is enough to bring the throttle to
    // 0.
    EXPECT_EQ(Car().accelerationInput, 0);
}

TEST_F(DriverInput, TheLastButtonEventWins) {
    Touch("SteerLeft");
    Touch("SteerRight");
    EXPECT_THAT(Settled(), IsNear(Vec3(1, 0, 0)));
    // Lifting the left button centres the steering even though the right one is still down.
    Lift("SteerLeft");
    EXPECT_THAT(Settled(), IsNear(Vec3(0, 0, 0)));
}

TEST_F(DriverInput, SteeringCentresFasterThanItTurnsAndStandsStillInAPause) {
    game.Hold(Control::Right);
    game.Hold(Control::Up);
    game.Step(1 / 60.0f);
    // One frame closes 15/60 of the gap to full lock, which gives 0.25. Centring closes 25/60 of
    // it, which leaves 35/60 of that value.
    EXPECT_NEAR(Car().steerInput, 0.25f, 1e-5f);
    game.Release(Control::Right);
    game.Step(1 / 60.0f);
    const float steer = Car().steerInput;
    EXPECT_NEAR(steer, 0.25f * 35 / 60, 1e-5f);

    Time::SetScale(0);
    game.Release(Control::Up);
    game.Hold(Control::Space);
    // At time scale 0 the steering keeps its value, while throttle and handbrake still follow
    // their keys.
    EXPECT_THAT(Settled(), IsNear(Vec3(steer, 0, 1)));
}

TEST_F(DriverInput, TheGatesActOnlyOnWhatTheControllerReceives) {
    game.Hold(Control::Right);
    game.Hold(Control::Up);
    Car().CanAccelerate = false;
    EXPECT_THAT(Settled(), IsNear(Vec3(1, 0, 0)));
    Car().CanAccelerate = true;
    Car().CanDrive = false;
    // With `CanDrive` off the controller gets no steering or throttle and a full handbrake, yet
    // the input manager still reports the throttle as held.
    EXPECT_THAT(Settled(), IsNear(Vec3(0, 0, 1)));
    EXPECT_NEAR(Part<InputManager_ZDK>().AccelerationInput(), 1, 1e-3f);
}

TEST_F(DriverInput, TheThrottleKeysNeedBothActionsButTheButtonsDoNot) {
    // With one of the two throttle actions empty, the key for the other does nothing either.
    Part<InputManager_ZDK>().accelerateAction = {};
    game.Hold(Control::Down);
    EXPECT_EQ(Settled().y, 0);
    Touch("Decelerate");
    EXPECT_NEAR(Settled().y, -1, 1e-3f);
}

TEST_F(DriverInput, SwitchingItOffLetsGoOfTheActionsAndTheButtons) {
    game.Hold(Control::Right);
    Part<InputManager_ZDK>().SetEnabled(false);
    game.Step();
    EXPECT_EQ(Part<InputManager_ZDK>().steerAction.Action()->Value(), 0);
    // Switching off also removes the pointer handlers from the buttons. Switching on must put them
    // back and pick up the key that was held all along.
    EXPECT_FALSE(World::Find<PointerHandler>());

    Part<InputManager_ZDK>().SetEnabled(true);
    Touch("Accelerate");
    EXPECT_THAT(Settled(), IsNear(Vec3(1, 1, 0)));
}

}  // namespace
