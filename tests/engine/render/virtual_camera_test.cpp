/*
 * Moves a car along given paths and checks where the director puts the camera. The chase is in
 * charge from the start; the orbit has the higher priority but stays inactive until a test wakes
 * it. Drive poses the car before each step, so that the cameras answer to that frame's pose, and
 * most checks use the eye's offset from the car.
 */
#include "engine/render/cameras/virtual_camera.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_noise.h"
#include "engine/render/cameras/orbital_body.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

class VirtualCameras : public Test {
protected:
    VirtualCameras() { Begin(); }

    // Loads the scene afresh, so that one test can make several independent runs. The noise starts
    // at zero gain to keep the orbit exact until a test raises it.
    void Begin() {
        game.LoadObjects(R"([
            {"name": "Eye", "components": {"Camera": {}, "CameraDirector": {"blendTime": 1}}},
            {"name": "Car"},
            {"name": "Chase", "components": {"VirtualCamera": {"follow": "Car"}, "ChaseBody": {}}},
            {"name": "Orbit", "active": false, "components": {
                "VirtualCamera": {"priority": 100, "follow": "Car", "lookAt": "Car", "fieldOfView": 40},
                "OrbitalBody": {"followOffset": [0, 10, -5]}, "CameraNoise": {"amplitudeGain": 0}}}])");
    }

    /// `poseAt` says where the car is after so many seconds; `check` runs after each frame.
    void Drive(
        float seconds, int rate, const std::function<Pose(float)>& poseAt,
        const std::function<void()>& check = [] {}) {
        const float frameSeconds = 1.0f / static_cast<float>(rate);
        // Time is the frame number times the frame's length, which gathers no rounding error, and
        // starts one frame after the pose at rest.
        for (int frame = 1; frame <= RoundToInt(seconds / frameSeconds); ++frame) {
            Car().SetLocalPose(poseAt(static_cast<float>(frame) * frameSeconds));
            game.Step(frameSeconds);
            check();
        }
    }

    SceneObject& Car() { return game.Object("Car"); }
    SceneObject& Eye() { return game.Object("Eye"); }
    Vec3 Offset() { return Eye().Position() - Car().Position(); }
    float FieldOfView() { return game.Find<Camera>().fieldOfView; }

    Testing::Harness game;
};

TEST_F(VirtualCameras, TheChaseStaysCloseLevelAndSteadyThroughATumblingJump) {
    // The car rises to 11.25 m at 1.5 s and is back at height 0 at 3 s, at 100 m/s forward,
    // spinning about all three axes.
    const auto tumble = [](float t) {
        return Pose{{0, 15 * t - 5 * t * t, 100 * t}, FromEuler(Vec3(200, 310, 420) * t)};
    };
    Drive(3.0f, 80, tumble, [&] {
        // A failed ASSERT leaves only this lambda, so the drive itself runs on.
        ASSERT_NEAR(Eye().Right().x, 1.0f, 1e-4f);
        ASSERT_LT(glm::length(Offset()), 9.5f);
        ASSERT_LT(Angle(Eye().Forward(), -Offset()), 25.0f);
    });
    EXPECT_NEAR(FieldOfView(), 72.0f, 0.5f);
}

TEST_F(VirtualCameras, TheChaseLooksAlongSlopesAndStaysBehindAReversingCar) {
    for (const auto& [slope, speed] :
         {std::pair{25.0f, 60.0f}, {-25.0f, 60.0f}, {-25.0f, 0.0f}, {0.0f, -20.0f}}) {
        Begin();
        // A positive pitch looks down, so an upward slope needs the minus sign.
        const Quat attitude = FromEuler({-slope, 0, 0});
        Drive(3.0f, 50, [&, speed = speed](float t) {
            return Pose{attitude * Axis::Forward * speed * t, attitude};
        });
        EXPECT_LT(Angle(Eye().Forward(), Car().Forward()), 16.0f) << slope;
        EXPECT_GT(glm::dot(Offset(), Car().Up()), 1.5f) << slope;
    }
}

TEST_F(VirtualCameras, TheChaseRoundsABendAlikeAtAnyFrameRate) {
    const auto bend = [](float t) {
        const Quat turn = AngleAxis(40 * t, Axis::Up);
        // A circle of 90 m radius about x = 90, starting at the origin along z, at about 63 m/s.
        return Pose{(Axis::Right - turn * Axis::Right) * 90.0f, turn};
    };
    Drive(2.0f, 25, bend);
    const Vec3 slow = Offset();
    Begin();
    Drive(2.0f, 200, bend);
    EXPECT_LT(glm::distance(Offset(), slow), 0.05f);
    EXPECT_LT(Angle(Eye().Forward(), Car().Forward()), 15.0f);
}

TEST_F(VirtualCameras, TheChaseCutsOnATeleportAndHoldsInAPause) {
    const Vec3 atRest = Offset();
    Drive(1.0f, 50, [](float t) { return Pose{{0, -30 * t, 60 * t}}; });
    const Pose beforePause = Eye().WorldPose();
    Time::SetScale(0.0f);
    game.RunFor(0.2f);
    EXPECT_EQ(Eye().Position(), beforePause.position);

    Time::SetScale(1.0f);
    // The car jumps about 34 m in one frame, against 1.3 m a frame while driving. One step later
    // the camera must already have its resting offset in the car's own frame.
    Car().SetPositionAndRotation({0, 0, 45}, AngleAxis(120, Axis::Up));
    game.Step();
    EXPECT_LT(glm::distance(Car().ToLocalDirection(Offset()), atRest), 1e-3f);
}

TEST_F(VirtualCameras, AHigherPriorityIsBlendedToAndOrbits) {
    const Vec3 chase = Offset();
    game.Object("Orbit").SetActive(true);
    game.RunFor(0.5f);
    EXPECT_NEAR(FieldOfView(), 50.0f, 1.0f);
    game.Find<OrbitalBody>().horizontalAxisValue = 90.0f;
    game.RunFor(0.6f);
    // The follow offset (0, 10, -5) turned 90 degrees about the up axis. By now 1.1 s have passed,
    // so the 1 s blend is over.
    EXPECT_LT(glm::distance(Offset(), Vec3(-5, 10, 0)), 1e-3f);
    EXPECT_LT(Angle(Eye().Forward(), -Offset()), 0.05f);

    game.Find<CameraNoise>().amplitudeGain = 1.0f;
    game.RunFor(1.0f);
    EXPECT_THAT(Angle(Eye().Forward(), -Offset()), AllOf(testing::Gt(0.1f), testing::Lt(1.0f)));

    // The camera in charge is destroyed, so the blend back to the chase must do without it and log
    // no error.
    game.Object("Orbit").Destroy();
    game.RunFor(1.1f);
    EXPECT_LT(glm::distance(Offset(), chase), 1e-3f);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
