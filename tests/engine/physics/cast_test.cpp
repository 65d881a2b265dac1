/*
 * Casts rays and balls at a few colliders and compares distance, point and normal with geometry
 * worked out by hand. Each test places its scenery first and then asks Physics directly, or
 * through Drop where only the distance of a ray straight down matters. A ball's distance is how
 * far its centre travels, so over a flat face it stops one radius short.
 */
#include "physics_fixture.h"

using namespace Engine;
using Testing::IsNear;

namespace {

using Casts = Testing::PhysicsFixture;

constexpr Vec3 Down{0, -1, 0};

// A miss gives -1, which no hit can, so hits and misses are compared in the same way.
float Drop(const Vec3& from, LayerMask layers = {}, Triggers triggers = Triggers::Ignore) {
    return Physics::Raycast(from, Down, 100, layers, triggers).value_or(CastHit{.distance = -1}).distance;
}

TEST_F(Casts, FindFacesEdgesCornersAndBalls) {
    Box({}, Vec3(2));
    SphereCollider& ball = World::Create("Ball").Add<SphereCollider>();
    ball.centre = {10, 0, 0};
    const struct {
        Vec3 from;
        Vec3 point;
        Vec3 normal;
    } cases[] = {
        {{0.5f, 5, 0}, {0.5f, 1, 0}, Axis::Up},
        {{1.6f, 5, 0}, {1, 1, 0}, {0.6f, 0.8f, 0}},
        {{1.36f, 5, 1.48f}, {1, 1, 1}, {0.36f, 0.8f, 0.48f}},
        {{10.9f, 5, 0}, {10.3f, 0.4f, 0}, {0.6f, 0.8f, 0}},
    };
    for (const auto& [from, point, normal] : cases) {
        // The direction is three long, yet the distance is not scaled by it. At the hit the centre
        // stands one radius, here 1, from the point along the normal. From x = 1.6 the edge lies
        // 0.6 to the side, so the centre stops 0.8 above it and the distance is 5 - 1 - 0.8 = 3.2.
        const CastHit hit = Physics::SphereCast(from, 1, Down * 3.0f, 10).value();
        EXPECT_THAT(hit.point, IsNear(point, 1e-4f));
        EXPECT_THAT(hit.normal, IsNear(normal, 1e-4f));
        EXPECT_NEAR(hit.distance, 5 - point.y - normal.y, 1e-4f);
        EXPECT_FALSE(Physics::SphereCast(from, 1, Down, hit.distance - 0.01f));
    }
    EXPECT_FALSE(Physics::SphereCast({2.01f, 5, 0}, 1, Down, 10));
}

TEST_F(Casts, GiveTheFacesNormalAcrossSeams) {
    Sheet({0, 0, -500}, 1000, 4);
    // The negative scale reverses the winding of the triangles, yet the sheet must still be met
    // from above.
    Sheet({0, 0, 500}, 1000, 1).Object().SetLocalScale({-1, 1, 1});
    // Walks along x = z across the seam between the sheets at z = 0. On the negative side this
    // line is also the diagonal that two triangles of a cell share.
    for (float z = -0.02f; z < 0.02f; z += 0.001f) {
        for (const float radius : {0.0f, 0.36f}) {
            const CastHit hit = Physics::SphereCast({z, 1, z}, radius, Down, 2).value();
            EXPECT_EQ(hit.normal, Axis::Up);
            EXPECT_FLOAT_EQ(hit.distance, 1 - radius);
        }
    }
}

TEST_F(Casts, SkipWhatTheyStartInTriggersAndOtherLayers) {
    Sheet({}, 10, 1).Object().layer = Layer::Ground;
    Box({0, 2, 0}, Vec3(1));
    Box({0, 4, 0}, Vec3(1)).isTrigger = true;
    EXPECT_EQ(Drop({0, 10, 0}), 7.5f);
    EXPECT_EQ(Drop({0, 10, 0}, {}, Triggers::Hit), 5.5f);
    EXPECT_EQ(Drop({0, 10, 0}, LayerMask::Of({Layer::Ground})), 10.0f);
    // The ray starts inside the solid box, which is then passed over. The ball below overlaps that
    // box too, as 2.75 - 0.5 lies under its top at 2.5.
    EXPECT_EQ(Drop({0, 2, 0}), 2.0f);
    EXPECT_EQ(Physics::SphereCast({0, 2.75f, 0}, 0.5f, Down, 10).value().distance, 2.25f);
}

TEST_F(Casts, MeetTheBacksOfFacesOnlyWhenAsked) {
    Sheet({}, 10, 1);
    for (const float radius : {0.0f, 0.5f}) {
        EXPECT_FALSE(Physics::SphereCast({0, -3, 0}, radius, Axis::Up, 10));
        const CastHit hit =
            Physics::SphereCast({0, -3, 0}, radius, Axis::Up, 10, {}, Triggers::Ignore, Faces::Both).value();
        EXPECT_FLOAT_EQ(hit.distance, 3 - radius);
        EXPECT_EQ(hit.normal, Down);
        EXPECT_FLOAT_EQ(Physics::SphereCast({0, 3, 0}, radius, Down, 10, {}, Triggers::Ignore, Faces::Both)
                            .value()
                            .distance,
                        3 - radius);
    }
}

TEST_F(Casts, FollowSceneryThatChangesAlsoInTheEditor) {
    for (const WorldMode mode : {WorldMode::Playing, WorldMode::Editing}) {
        game.settings.mode = mode;
        game.Restart();
        game.LoadObjects(
            R"([{"name": "Deck", "children": [{"name": "Box", "components": {"BoxCollider": {}}}]}])");
        EXPECT_EQ(Drop({0, 10, 0}), 9.5f);
        game.Object("Deck").SetPosition({50, 1, 0});
        EXPECT_EQ(Drop({0, 10, 0}), -1.0f);
        game.Object("Deck").SetActive(false);
        EXPECT_EQ(Drop({50, 10, 0}), -1.0f);
        game.Object("Deck").SetActive(true);
        EXPECT_EQ(Drop({50, 10, 0}), 8.5f);
        // A width of 200 about x = 50 reaches from -50 to 150, and so over x = 0 again. Moving and
        // switching the deck show in the very next cast, while a written size is given a step
        // first.
        game.Find<BoxCollider>().size.x = 200;
        game.Step();
        EXPECT_EQ(Drop({0, 10, 0}), 8.5f);
    }
}

}  // namespace
