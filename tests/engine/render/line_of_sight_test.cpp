#include "engine/render/cameras/line_of_sight.h"

#include "engine/render/cameras/camera_body.h"
#include "engine/render/cameras/orbital_body.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

/// An orbit about a car beside a wall that leans over it from the right, circling to the right at 30
/// degrees a second: its way is shut while the camera is on the wall's side, from about 10 to 165 degrees
/// of heading, even once climbed. It climbs to 60 degrees at most, so that on the open side a climb would
/// look over the post that stands in its way there. `Mirror` makes all of it the other way round.
class HeldOrbit : public Test {
protected:
    static constexpr float Circling = 30.0f;  // Degrees a second.
    static constexpr float Nearest = 6.0f;    // Metres.

    HeldOrbit() { Mirror(1.0f); }

    /// With `side` -1, the wall leans over the car from the left, the post stands on its right, and the
    /// camera circles to the left.
    void Mirror(float side) {
        side_ = side;
        game.LoadObjects(fmt::format(R"([
            {{"name": "Eye", "components": {{"Camera": {{}}, "CameraDirector": {{"blendTime": 0}}}}}},
            {{"name": "Car", "position": [0, 0.8, 0]}},
            {{"name": "Orbit", "components": {{
                "VirtualCamera": {{"priority": 100, "follow": "Car", "lookAt": "Car"}},
                "OrbitalBody": {{"followOffset": [0, 3.1, -8.4], "fastestTurn": 120}},
                "LineOfSight": {{"going": "Circles", "steepest": 60, "nearest": 6}}}}}},
            {{"name": "Wall", "position": [{}, 3, 0], "rotation": [0, 0, {}], "components": {{
                "BoxCollider": {{"size": [1, 9, 30]}}}}}},
            {{"name": "Post", "position": [{}, 2, 0], "components": {{"BoxCollider": {{"size": [0.5, 4, 0.5]}}}}}}])",
                                     3 * side, 30 * side, -8 * side));
    }

    /// Goes round by that many degrees, at `speed` degrees a second, the way that the scene circles;
    /// `check` runs after each frame.
    void CircleBy(
        float degrees, const std::function<void()>& check = [] {}, float speed = Circling) {
        for (int frame = 0; frame < RoundToInt(degrees / speed / Testing::Harness::FrameSeconds); ++frame) {
            game.Find<OrbitalBody>().horizontalAxisValue += side_ * speed * Testing::Harness::FrameSeconds;
            game.Step();
            check();
        }
    }

    Vec3 Eye() { return game.Object("Eye").Position() - game.Object("Car").Position(); }
    /// Degrees, the way that the scene circles.
    float Heading() { return side_ * CameraBody::HeadingOf(Eye()); }
    /// Degrees from where the body puts the camera to where it is, against the body's circling.
    float Behind() {
        const float body = side_ * game.Find<OrbitalBody>().horizontalAxisValue + 180.0f;
        return std::remainder(body - Heading(), 360.0f);
    }

    Testing::Harness game;
    float side_ = 1.0f;
};

TEST_F(HeldOrbit, GoesBackRoundTheOpenSideAndReleasesWhereItMeetsItsBody) {
    for (const float side : {1.0f, -1.0f}) {
        Mirror(side);
        const std::string way = side > 0 ? "circling to the right" : "circling to the left";
        float highest = 0.0f;
        float closest = 100.0f;
        float fastest = 0.0f;  // Degrees a second that the camera went round.
        std::optional<float> last;
        const auto watch = [&] {
            if (std::abs(Behind()) > 0.5f) highest = std::max(highest, Eye().y);
            closest = std::min(closest, glm::length(Eye()));
            if (last) {
                const float turn = std::abs(std::remainder(Heading() - *last, 360.0f));
                fastest = std::max(fastest, turn / Testing::Harness::FrameSeconds);
            }
            last = Heading();
        };
        CircleBy(150.0f);
        CircleBy(45.0f, watch);  // Till the way has shut, at a heading of about 10 degrees.
        ASSERT_GT(Behind(), 1.0f) << way << ": the camera holds";
        // Back against the circling, faster than the body comes round, past the post to the open side's far
        // end, where it waits till its body comes out of the shut side to meet it: all at its own height,
        // never nearer than `nearest`, and turning no faster than it goes back.
        CircleBy(75.0f, watch);
        EXPECT_GT(Heading(), 150.0f) << way << ": the camera did not go back round the open side";
        CircleBy(60.0f, watch);
        EXPECT_LE(highest, 3.1f + 1e-3f) << way << ": a held camera climbed";
        EXPECT_GE(closest, Nearest) << way << ": a held camera came in";
        EXPECT_LE(fastest, 90.0f + 1.0f) << way << ": a held camera jumped round";
        CircleBy(150.0f);
        EXPECT_NEAR(Behind(), 0.0f, 0.5f) << way << ": the camera was not released where it met its body";
    }
}

TEST_F(HeldOrbit, DoesNotComeInForWhereItsBodyIsGoingWhileItHolds) {
    // As fast as the finish orbit's first sweep: what the body is foreseen to come to lies well inside the
    // shut side, yet the held camera goes the other way, and comes no nearer than it was when it held.
    std::optional<float> atHold;
    float closest = 100.0f;
    const auto watch = [&] {
        if (std::abs(Behind()) < 0.5f) return;
        if (!atHold) atHold = glm::length(Eye());
        closest = std::min(closest, glm::length(Eye()));
    };
    CircleBy(240.0f, watch, 120.0f);
    ASSERT_TRUE(atHold) << "the camera holds";
    EXPECT_GE(closest, *atHold - 0.01f) << "a held camera foresaw its body's way";
}

TEST_F(HeldOrbit, GoesToTheNearestOpenPointWhereThePointItHoldsAtShuts) {
    CircleBy(300.0f);  // Waiting at the open side's far end.
    ASSERT_GT(Heading(), 150.0f);
    // The wall comes round to where the camera waits.
    game.Object("Wall").SetRotation(AngleAxis(40.0f, Axis::Up) * game.Object("Wall").Rotation());
    game.Object("Wall").SetPosition(AngleAxis(40.0f, Axis::Up) * game.Object("Wall").Position());
    float closest = 100.0f;
    CircleBy(30.0f, [&] { closest = std::min(closest, glm::length(Eye())); });
    EXPECT_GE(closest, Nearest) << "the camera stayed where its way had shut";
}

/// An orbit about a car under a roof 5 m above the ground, which leaves no way open once climbed, going round
/// to the right as fast as the finish orbit does, 120 degrees a second, at 15 frames a second as on a slow
/// machine: 8 degrees a frame, more than the 6 that a held camera goes back in one. Gates, barriers whose
/// near edge stands 3 m from the car, are put into its way between one frame and the next, as a barrier
/// comes into it when the car glides on past, where looking ahead along the camera's motion cannot see them.
class OrbitUnderARoof : public Test {
protected:
    static constexpr float Frame = 1.0f / 15.0f;  // Seconds.
    static constexpr float Turn = 8.0f;           // Degrees a frame.
    static constexpr float Back = 90.0f * Frame;  // Degrees a frame that a held camera goes back.
    static constexpr float Margin = 0.6f;         // Metres, the line of sight's own.

    OrbitUnderARoof() {
        game.LoadObjects(R"([
            {"name": "Eye", "components": {"Camera": {}, "CameraDirector": {"blendTime": 0}}},
            {"name": "Car", "position": [0, 0.8, 0]},
            {"name": "Orbit", "components": {
                "VirtualCamera": {"priority": 100, "follow": "Car", "lookAt": "Car"},
                "OrbitalBody": {"followOffset": [0, 3.1, -8.4], "fastestTurn": 120},
                "LineOfSight": {"going": "Circles", "steepest": 60, "nearest": 6}}},
            {"name": "Roof", "position": [0, 5.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}},
            {"name": "Ahead", "position": [0, -50, 0], "components": {"BoxCollider": {"size": [2, 5, 3]}}},
            {"name": "Behind", "position": [0, -50, 0], "components": {"BoxCollider": {"size": [2, 5, 3]}}}])");
    }

    /// Goes round by that many frames; `check` runs after each.
    void Go(
        int frames, const std::function<void()>& check = [] {}) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Find<OrbitalBody>().horizontalAxisValue += Turn;
            game.Step(Frame);
            check();
        }
    }

    /// Puts `gate` on the ground beside the car so that of the ways out from above the car, those at
    /// headings from `edge` on towards `side` (1 for more degrees) pass within `Margin` of it, 3 m out, and
    /// those on the other side of `edge` pass it by: its corner stands where a way at `edge` just grazes it.
    void Shut(std::string_view gate, float edge, float side) {
        constexpr float Near = 3.0f;  // Metres from the car to the gate's corner.
        const float corner = edge + side * std::asin(Margin / Near) * DegreesPerRadian;
        const Quat facing = AngleAxis(corner, Axis::Up);
        game.Object(gate).SetPositionAndRotation(facing * Vec3{side * 1.0f, 2.5f, Near + 1.5f}, facing);
    }

    void Open(std::string_view gate) { game.Object(gate).SetPosition({0.0f, -50.0f, 0.0f}); }

    Vec3 Eye() { return game.Object("Eye").Position() - game.Object("Car").Position(); }
    float Heading() { return CameraBody::HeadingOf(Eye()); }
    /// Degrees from where the body puts the camera to where it is, against the body's circling.
    float Behind() {
        return std::remainder(game.Find<OrbitalBody>().horizontalAxisValue + 180.0f - Heading(), 360.0f);
    }

    Testing::Harness game;
};

TEST_F(OrbitUnderARoof, HoldsWhereItWasWhereItsWayShutsWithoutWarning) {
    Go(5);
    // The gate shuts the way from a degree past where the camera is to beyond where its body goes next: it
    // is to hold at its last point, and turn no faster than it goes back, rather than jump round.
    const float last = Heading();
    Shut("Ahead", last + 1.0f, 1.0f);
    float fastest = 0.0f;  // Degrees a frame.
    float before = last;
    Go(8, [&] {
        fastest = std::max(fastest, std::abs(std::remainder(Heading() - before, 360.0f)));
        before = Heading();
    });
    EXPECT_GT(Behind(), 1.0f) << "the camera did not hold";
    EXPECT_LE(fastest, Back + 0.1f) << "a held camera jumped round";
}

TEST_F(OrbitUnderARoof, GoesOnWithItsBodyWhereTheWayAheadClearsTheFrameAfterItHeld) {
    Go(5);
    // For one frame a gate shuts the way that the camera is foreseen to take, and another, just behind it,
    // its way back: it holds where its body is, and meets it there the next frame, when the way ahead clears.
    const float next = Heading() + Turn;
    Shut("Behind", next - Back / 2.0f, -1.0f);
    Shut("Ahead", next + 10.0f, 1.0f);
    Go(1);
    Open("Ahead");
    float farthest = 0.0f;  // Degrees behind its body.
    Go(10, [&] { farthest = std::max(farthest, std::abs(Behind())); });
    EXPECT_LT(farthest, 0.5f) << "the camera stayed behind as its body went on";
}

/// A chase about a car backed up to a wall 6 m high, whose face is 1.5 m behind the car's middle.
class ChaseAtAWall : public Test {
protected:
    ChaseAtAWall() {
        game.LoadObjects(R"([
            {"name": "Eye", "components": {"Camera": {}, "CameraDirector": {"blendTime": 0}}},
            {"name": "Car", "position": [0, 0.8, 0]},
            {"name": "Chase", "components": {
                "VirtualCamera": {"follow": "Car"}, "ChaseBody": {}, "LineOfSight": {}}},
            {"name": "Wall", "position": [0, 3, -2], "components": {"BoxCollider": {"size": [30, 6, 1]}}}])");
    }

    Testing::Harness game;
};

TEST_F(ChaseAtAWall, ClimbsStraightUpAndOverItRatherThanComeIn) {
    game.RunFor(1.0f);
    const Vec3 eye = game.Object("Eye").Position() - game.Object("Car").Position();
    EXPECT_GT(eye.y + 0.8f, 6.6f) << "the camera stayed below the top of the wall";
    EXPECT_GT(glm::length(eye), 7.5f) << "the camera came in rather than climb over the wall";
}

/// A chase about a car 4.5 m long and 1.2 m high, drawn so that the camera knows its foot, with a block 1.6 m
/// high 1 m behind its tail: lower than the line from above the car to the camera, yet high enough to hide
/// the car's lower half.
TEST(ChaseOverALowBlock, ClimbsTheLeastThatShowsTheFootWhereTheWayUpIsOpen) {
    const struct {
        std::string_view what;
        std::string_view above;
        float lowest, highest;  ///< Degrees of the eye above the level, seen from the car: 22 at rest.
    } cases[] = {
        {"open above", "", 25.0f, 45.0f},
        // A beam over the car and the block, 3.3 m above the ground: above the camera's way, but in the way
        // of every climb that would show the foot, and of the way straight up.
        {"under a beam", R"(, {"name": "Beam", "position": [0, 3.55, -1], "components": {
            "BoxCollider": {"size": [20, 0.5, 3]}}})",
         20.0f, 23.0f},
    };
    for (const auto& [what, above, lowest, highest] : cases) {
        Testing::Harness game;
        game.LoadObjects(fmt::format(R"([
            {{"name": "Eye", "components": {{"Camera": {{}}, "CameraDirector": {{"blendTime": 0}}}}}},
            {{"name": "Car", "position": [0, 0.8, 0], "components": {{
                "MeshFilter": {{"mesh": {{"type": "BoxMesh", "size": [2, 1.2, 4.5]}}}}, "MeshRenderer": {{}}}}}},
            {{"name": "Chase", "components": {{
                "VirtualCamera": {{"follow": "Car"}}, "ChaseBody": {{}}, "LineOfSight": {{}}}}}},
            {{"name": "Block", "position": [0, 0.8, -3.55], "components": {{"BoxCollider": {{"size": [8, 1.6, 0.6]}}}}}}{}])",
                                     above));
        game.RunFor(1.5f);
        const Vec3 eye = game.Object("Eye").Position() - game.Object("Car").Position();
        const float elevation = std::atan2(eye.y, std::hypot(eye.x, eye.z)) * DegreesPerRadian;
        EXPECT_GT(elevation, lowest) << what;
        EXPECT_LT(elevation, highest) << what;
        EXPECT_GT(glm::length(eye), 7.5f) << what << ": the camera came in";
    }
}

/// A LineOfSight beside walls, asked where its pivot stands.
class Pivot : public Test {
protected:
    /// The pivot's distance from a wall on the target's right that is `gap` metres from the point above it.
    float StandOff(float gap, std::string_view going) {
        game.LoadObjects(fmt::format(R"([
            {{"name": "Sight", "components": {{"LineOfSight": {{"going": "{}"}}}}}},
            {{"name": "Wall", "position": [{}, 1, 0], "components": {{"BoxCollider": {{"size": [1, 6, 10]}}}}}}])",
                                     going, gap + 0.5f));
        return gap - game.Find<LineOfSight>().PivotAbove({}).x;
    }

    Testing::Harness game;
};

TEST_F(Pivot, OfACameraThatDoesNotSwingStandsOffAWallByWhatItLacksOfTheMargin) {
    EXPECT_NEAR(StandOff(0.3f, "Circles"), 0.6f, 1e-3f);
    EXPECT_NEAR(StandOff(0.9f, "Circles"), 0.9f, 1e-3f);
    EXPECT_NEAR(StandOff(0.3f, "Chases"), 0.3f, 1e-3f) << "a camera that swings gets round the wall instead";
}

}  // namespace
