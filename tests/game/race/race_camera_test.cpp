#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/race/race_fixture.h"
#include "support/car_in_sight.h"
#include "support/view_of.h"

using namespace Engine;

namespace {

/// The car on the plain between walls that a camera behind it, or circling it, would run into.
class RaceCamera : public RaceTest {
protected:
    struct Watch {
        float farthest = 0.0f;     ///< The greatest distance seen from the eye to the car, in metres.
        float largestStep = 0.0f;  ///< Metres by which it changed in a frame beyond what the car moved.
        float highest = 0.0f;      ///< Metres of the eye above the car, at most.
    };

    /// A wall whose face towards the start is at `face` metres along the plain, and one `side` metres to
    /// its left, both 5 m high.
    void LoadBetweenWalls(float face, float side) {
        LoadRace(fmt::format(R"(,
            {{"name": "BackWall", "position": [0, 2.5, {}], "components": {{"BoxCollider": {{"size": [40, 5, 1]}}}}}},
            {{"name": "SideWall", "position": [{}, 2.5, 0], "components": {{"BoxCollider": {{"size": [1, 5, 12]}}}}}})",
                             face - 0.5f, -side - 0.5f));
    }

    /// In how many frames of that long something hides the car from the shown camera, or hides part of it
    /// in the picture.
    int HiddenFrames(float seconds) {
        Testing::CarInSight sight(game.Object("Car"));
        int hidden = 0;
        for (int frame = 0; frame < RoundToInt(seconds / Testing::Harness::FrameSeconds); ++frame) {
            game.Step();
            const Camera& camera = game.Find<Camera>();
            hidden += Testing::WhatHides(game.Object("Car"), camera.Object().Position()).has_value() ||
                      sight.SeenShare(camera) < Testing::CarInSight::Whole;
        }
        return hidden;
    }

    /// Runs that long, and fails at the first frame in which a solid stands between the shown camera
    /// and the car, or comes nearer the eye than the near plane reaches; and at every frame in which the
    /// picture shows less than the whole car.
    Watch RunWatching(float seconds) {
        Testing::CarInSight sight(game.Object("Car"));
        Watch watch;
        std::optional<std::pair<float, Vec3>> last;
        for (int frame = 0; frame < RoundToInt(seconds / Testing::Harness::FrameSeconds); ++frame) {
            game.Step();
            EXPECT_GE(sight.SeenShare(game.Find<Camera>()), Testing::CarInSight::Whole)
                << "at " << frame << " frames";
            const Vec3 eye = game.Find<Camera>().Object().Position();
            const Vec3 car = game.Object("Car").DrawnPose().position;
            const float distance = glm::distance(eye, car);
            const auto blocked = Testing::WhatHides(game.Object("Car"), eye);
            EXPECT_FALSE(blocked) << "at " << frame << " frames the view is blocked by "
                                  << blocked->collider->Object().name << ", " << blocked->distance
                                  << " m from the car";
            if (blocked) return watch;
            watch.farthest = std::max(watch.farthest, distance);
            watch.highest = std::max(watch.highest, eye.y - car.y);
            if (last) {
                const float step = std::abs(distance - last->first) - glm::distance(car, last->second);
                watch.largestStep = std::max(watch.largestStep, step);
            }
            last = {distance, car};
        }
        return watch;
    }
};

TEST_F(RaceCamera, TheChaseSeesOverAWallThatTheCarBacksAgainstAndComesBack) {
    LoadBetweenWalls(-9, 6);
    const float atRest =
        glm::distance(game.Find<Camera>().Object().Position(), game.Object("Car").Position());
    game.Hold(Control::Down);
    ASSERT_TRUE(RunUntilState(GameState::Racing));

    const Watch backing = RunWatching(4);
    EXPECT_LT(game.Object("Car").Position().z, -6.0f) << "the car is against the wall";
    EXPECT_GT(backing.highest, 6.0f) << "the camera climbed over the wall";
    EXPECT_LT(backing.largestStep, 0.3f);

    game.Release(Control::Down);
    game.Hold(Control::Up);
    const Watch leaving = RunWatching(4);
    EXPECT_LT(leaving.largestStep, 0.3f);
    const Vec3 eye = game.Find<Camera>().Object().Position() - game.Object("Car").Position();
    EXPECT_GT(glm::length(eye), atRest - 0.5f);
    EXPECT_LT(eye.y, 4.0f) << "and came back down";
}

TEST_F(RaceCamera, TheFinishOrbitSeesOverAWallBesideTheCarAndComesBack) {
    LoadBetweenWalls(-30, 2.5f);
    ASSERT_TRUE(RunUntilState(GameState::Racing));
    GameManager::Instance()->FinishRace();
    game.RunFor(1);  // The blend from the chase ends.

    const Watch orbit = RunWatching(4);
    EXPECT_GT(orbit.highest, 6.0f) << "the camera climbed over the wall";
    EXPECT_GT(orbit.farthest, 8.5f);
    EXPECT_LT(orbit.largestStep, 0.5f);  // Coming in only when the way is already shut takes 2 m at once.
}

TEST_F(RaceCamera, TheChaseSeesPastWhatTheEyeCannotSeeThroughBehindTheCar) {
    game.WriteAsset("levels/Plain/route.json",
                    R"({"type": "Route", "start": [0, 0, -100], "pieces": [{"length": 200}]})");
    // Roofs are given by their height above the car's origin, which rests 0.79 m above the plain.
    const auto roof = [](float height) {
        return fmt::format(R"(, {{"name": "Roof", "position": [0, {}, -6], "components": {{
            "BoxCollider": {{"size": [10, 1, 20]}}}}}})",
                           0.79f + height + 0.5f);
    };
    const auto panel = [](int pitch) {
        return fmt::format(
            R"(, {{"name": "Panel", "position": [0, 2, -4.5], "rotation": [{}, 0, 0], "components": {{
            "MeshCollider": {{"mesh": {{"type": "PlaneMesh", "size": [10, 6]}}}}}}}})",
            pitch);
    };
    // A hazard whose face towards the car is `gap` metres behind its tail, which is 2.23 m behind its origin.
    const auto hazard = [](std::string_view name, float depth, float gap) {
        return fmt::format(R"(, {{"name": "{0}", "template": "templates/track/{0}.json", "components": {{
            "RoutePlacement": {{"route": "levels/Plain/route.json", "at": "start+{1}"}}}}}})",
                           name, 100.0f - 2.23f - gap - depth / 2);
    };
    const struct {
        std::string_view what;
        std::string objects;
    } cases[] = {
        {"a barrier 1 m behind", hazard("Barrier", 0.6f, 1.0f)},
        {"a barrier 2 m behind", hazard("Barrier", 0.6f, 2.0f)},
        {"a barrier 3 m behind", hazard("Barrier", 0.6f, 3.0f)},
        {"a block 1 m behind", hazard("Block", 1.6f, 1.0f)},
        {"a block 2 m behind", hazard("Block", 1.6f, 2.0f)},
        {"a block 3 m behind", hazard("Block", 1.6f, 3.0f)},
        {"a hazard 1.5 m behind", R"(, {"name": "Column", "template": "templates/track/Column.json",
            "components": {"RoutePlacement": {"route": "levels/Plain/route.json", "at": "start+95.5"}}})"},
        {"a roof 1.2 m above", roof(1.2f)},
        {"a roof 1.5 m above", roof(1.5f)},
        {"a roof 2 m above", roof(2.0f)},
        {"a panel facing the car", panel(90)},
        {"a panel facing away", panel(-90)},
        {"a hill of the land",
         R"(, {"name": "Hill", "layer": "Ground", "position": [0, 2.5, -5.5], "components": {
            "BoxCollider": {"isTrigger": true, "size": [10, 5, 2]}, "DeathZone": {}}})"},
    };
    for (const auto& [what, objects] : cases) {
        LoadRace(objects);
        ASSERT_TRUE(RunUntilState(GameState::Racing)) << what;
        EXPECT_EQ(HiddenFrames(3), 0) << what;
        EXPECT_EQ(State(), GameState::Racing) << what;
    }
}

TEST_F(RaceCamera, TheFinishOrbitAgainstAWallTurnsWithoutSpinning) {
    LoadRace(Gate("FinishLine", 40) + R"(,
        {"name": "Wall", "position": [0, 2.5, 46.5], "components": {"BoxCollider": {"size": [40, 5, 1]}}})");
    ASSERT_TRUE(RunUntilState(GameState::Racing));
    game.Hold(Control::Up);
    ASSERT_TRUE(RunUntilState(GameState::Finished));

    Testing::CarInSight sight(game.Object("Car"));
    Testing::TurnWatch turns;
    for (int frame = 0; frame < RoundToInt(5.0f / Testing::Harness::FrameSeconds); ++frame) {
        game.Step();
        const SceneObject& eye = game.Find<Camera>().Object();
        EXPECT_FALSE(Testing::WhatHides(game.Object("Car"), eye.Position())) << "at " << frame << " frames";
        EXPECT_GE(sight.SeenShare(game.Find<Camera>()), Testing::CarInSight::Whole)
            << "at " << frame << " frames";
        turns.See(eye.Rotation(), Testing::Harness::FrameSeconds);
    }
    EXPECT_LT(turns.Fastest(), 180.0f);
}

TEST_F(RaceCamera, TheSightCheckCountsWhatIsOutOfThePictureAsUnseenAndSmoothedEdgesAsSeen) {
    // A drawn floor, which the car's edges blend with where they are smoothed.
    LoadRace(R"(, {"name": "Floor", "layer": "Ground", "components": {
        "MeshFilter": {"mesh": {"type": "PlaneMesh", "size": [200, 200]}}, "MeshRenderer": {}}})");
    ASSERT_TRUE(RunUntilState(GameState::Racing));
    Testing::CarInSight sight(game.Object("Car"));
    Camera& camera = game.Find<Camera>();
    const Quat behind = camera.Object().Rotation();
    const struct {
        std::string_view what;
        int quality;
        float turn;  ///< Degrees to the right, from looking at the car.
        bool isWhole;
    } cases[] = {
        {"the chase on Medium", 1, 0, true},
        {"the chase on High", 2, 0, true},
        {"the chase on Low", 0, 0, true},
        {"the chase turned 40 degrees away", 1, 40, false},
        {"the chase turned 50 degrees away on High", 2, 50, false},
    };
    for (const auto& [what, quality, turn, isWhole] : cases) {
        Quality::SetLevel(quality);
        camera.Object().SetRotation(AngleAxis(turn, Axis::Up) * behind);
        const float share = sight.SeenShare(camera);
        EXPECT_EQ(share >= Testing::CarInSight::Whole, isWhole) << what << " sees " << share << " of the car";
    }
}

}  // namespace
