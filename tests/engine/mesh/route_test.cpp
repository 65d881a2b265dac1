/*
 * Checks a road described in pieces and the meshes, terrain and objects laid along it. The fixture
 * writes one route with a banked bend, a ramp, a gap and a landing. Tests name places on it, such
 * as "bend+50", turn these into poses and compare them with points, heights or volumes of what was
 * built. The last test goes through descriptions that must be refused.
 */
#include "engine/mesh/routes/route.h"

#include "engine/mesh/landscape/terrain_mesh.h"
#include "mesh_fixture.h"

using namespace Engine;

namespace {

class Routes : public Testing::MeshFixture {
protected:
    Routes() {
        game.WriteAsset("route.json", R"({"type": "Route", "start": [0, 20, 0], "pieces": [
            {"length": 100, "bank": 20},
            {"name": "bend", "length": 200, "turn": 90, "bank": 20},
            {"name": "ramp", "length": 61, "pitch": 12},
            {"name": "leap", "length": 50, "gap": true, "drop": 9, "pitch": -6},
            {"name": "landing", "length": 100}]})");
        route = Assets::Load<Route>("route.json");
    }

    Pose At(std::string_view place) const { return route->PoseAt(route->DistanceOf(place)); }
    // The angle above the horizon, positive where the road climbs.
    static float PitchOf(const Pose& pose) { return 90.0f - Angle(pose.rotation * Axis::Forward, Axis::Up); }

    /// `fields` is the inside of a JSON object.
    template <class T = Mesh>
    AssetRef<T> OnRoute(std::string_view type, std::string_view fields) {
        return Load<T>(fmt::format(R"({{"type": "{}", "route": "route.json", {}}})", type, fields));
    }

    AssetRef<Route> route;
};

TEST_F(Routes, TurnBankAndLeapAsWritten) {
    // The pieces add up to 100 + 200 + 61 + 50 + 100, so the gap counts towards the length.
    EXPECT_EQ(route->Length(), 511.0f);
    EXPECT_LT(Angle(At("bend.end").rotation * Axis::Forward, Axis::Right), 0.05f);
    // At a bank of 20 degrees, a point 1 m to the right lies lower by sin 20, about 0.34 m.
    EXPECT_NEAR(At("bend+50").ToWorld(Axis::Right).y, 20.0f - std::sin(20.0f / DegreesPerRadian), 1e-3f);
    EXPECT_NEAR(PitchOf(At("leap")), 12.0f, 0.01f);
    EXPECT_NEAR(PitchOf(At("landing")), -6.0f, 0.01f);
    // The bend has turned the road to run along x, so the leap goes 50 m that way. Its length is
    // measured level and not along the flight.
    EXPECT_LT(glm::distance(At("landing").position - At("leap").position, Vec3(50, -9, 0)), 0.01f);
    // A place past the end of the road is held at its end.
    EXPECT_EQ(At("end+50"), At("landing.end"));
}

TEST_F(Routes, CurvatureNeverJumpsAndTheNearestDistanceIsFound) {
    // The second difference of three points 1 m apart, which stands for the curvature there.
    const auto bendAt = [&](float d) {
        return route->PoseAt(d - 1).position + route->PoseAt(d + 1).position -
               2.0f * route->PoseAt(d).position;
    };
    // Begins at 1 and stops 2 m before the leap, because the samples reach from 1 m behind to 1.7
    // m ahead.
    for (float distance = 1.0f; distance < route->DistanceOf("leap-2"); distance += 0.7f) {
        ASSERT_LT(glm::distance(bendAt(distance), bendAt(distance + 0.7f)), 7e-4f) << distance;
        ASSERT_NEAR(route->NearestDistance(route->PoseAt(distance).ToWorld({7, 2, 0})), distance, 0.05f);
    }
}

TEST_F(Routes, ASweepIsClosedAndLeavesOutTheGap) {
    const auto road = OnRoute("SweptMesh", R"("profile": {"mirrored": true, "points": [
        {"at": [0, 0], "stripe": "#000000"}, {"at": [1, 0]}, {"at": [4, 0]}, {"at": [4, -2]}, {"at": [0, -2]}]})");
    ASSERT_TRUE(road);
    // Half the profile is 4 m by 2 m, so the mirrored whole covers 16 square metres, over 511 - 50
    // = 461 m of road. The tolerance is about one per cent.
    EXPECT_NEAR(Volume(*road), 16.0f * 461.0f, 75.0f);
    EXPECT_TRUE(NormalsFollowFaces(*road));
    EXPECT_THAT(road->colors, Contains(Color32(0, 0, 0, 255)));
    // A corner exactly at the lip shows that the sweep ends at the gap and not at some step before
    // it.
    EXPECT_THAT(road->vertices, Contains(At("leap").ToWorld({4, 0, 0})));
}

TEST_F(Routes, RepeatsAndPillarsSkipTheGapAndPillarsReachTheGround) {
    const std::string posts =
        R"("from": "leap-10", "to": "landing+10", "spacing": 10, "mesh": {"type": "BoxMesh"})";
    // Of the eight places 10 m apart, four fall inside the gap. The other four carry a box of 1
    // cubic metre on either side, 8 in all.
    EXPECT_NEAR(Volume(*OnRoute("RepeatedMesh", posts + R"(, "side": 9, "mirrored": true)")), 8.0f, 0.05f);
    const auto pillars = OnRoute("PillarsMesh", posts + R"(, "floor": -40)");
    // The same four places hold one pillar each, and a box is 12 triangles or 36 indices.
    EXPECT_THAT(pillars->triangles, SizeIs(4 * 36));
    EXPECT_NEAR(pillars->bounds.min.y, -43.0f, 0.01f);
}

TEST_F(Routes, TerrainStaysUnderTheRoadAndCanRiseToIt) {
    // One level lies far above the road and the other far below, so the land has to be cut down in
    // one case and raised in the other.
    for (const int level : {90, -90}) {
        const auto terrain = OnRoute<TerrainMesh>(
            "TerrainMesh",
            fmt::format(R"("reach": 150, "level": {}, "clearance": 1, "meetsRoad": true)", level));
        ASSERT_TRUE(terrain);
        for (float distance = 0.0f; distance < route->Length(); distance += 3.0f) {
            for (const float side : {-12.0f, 0.0f, 12.0f}) {
                const Vec3 point = route->PoseAt(distance).ToWorld({side, 0, 0});
                ASSERT_LT(terrain->HeightAt(point), point.y - 0.9f) << distance;
            }
        }
        EXPECT_NEAR(terrain->HeightAt(route->start), 18.0f, 2.5f);
        for (std::size_t i = 0; i < terrain->vertices.size(); i += 3) {
            // The weights add up to 1, so the point lies within the triangle. `HeightAt` must
            // agree with the drawn surface there, not only at the corners.
            const Vec3 point = terrain->vertices[i] * 0.5f + terrain->vertices[i + 1] * 0.2f +
                               terrain->vertices[i + 2] * 0.3f;
            ASSERT_NEAR(terrain->HeightAt(point), point.y, 0.01f);
            ASSERT_GT(terrain->normals[i].y, 0.0f);
        }
    }
}

TEST_F(Routes, WaterMeetsTheLandAlongTheShore) {
    const auto terrain = Load<TerrainMesh>(
        R"({"reach": 200, "level": 0, "waterLevel": 1, "mottle": 0, "waterColor": "#0000ff"})");
    ASSERT_TRUE(terrain);
    const Color32 blue{0, 0, 255, 255};
    // Both colours must occur, or the loop below would test only land or only water.
    EXPECT_THAT(terrain->colors, AllOf(Contains(blue), Contains(Not(blue))));
    for (std::size_t i = 0; i < terrain->vertices.size(); ++i) {
        const Vec3& vertex = terrain->vertices[i];
        ASSERT_NEAR(vertex.y, terrain->colors[i] == blue ? 1.0f : terrain->HeightAt(vertex), 0.01f);
    }
}

TEST_F(Routes, AScatterKeepsClearOfTheRoad) {
    const auto rocks = Load(R"({"type": "ScatteredMesh", "terrain": {"route": "route.json", "reach": 100},
        "meshes": [{"type": "PlaneMesh", "size": [8, 8]}], "count": 60, "distance": [15, 50]})");
    ASSERT_TRUE(rocks);
    EXPECT_THAT(rocks->vertices, SizeIs(60 * 4));
    for (const Vec3& vertex : rocks->vertices) {
        const Vec3 road = route->PoseAt(route->NearestDistance(vertex)).position;
        // Measured level, and from the corners of the 8 m planes, so the 15 m hold for a whole
        // rock and not just its middle.
        ASSERT_GT(glm::length(ProjectOnPlane(vertex - road, Axis::Up)), 14.9f);
    }
}

TEST_F(Routes, APlacementPutsItsObjectOnTheRoad) {
    game.LoadObjects(R"([
        {"name": "Gate", "components": {"RoutePlacement": {"route": "route.json", "at": "bend+30", "side": -3, "height": 2}}},
        {"name": "Lost", "components": {"RoutePlacement": {"route": "route.json", "at": "hairpin"}}}])");
    EXPECT_LT(glm::distance(game.Object("Gate").Position(), At("bend+30").ToWorld({-3, 2, 0})), 1e-3f);
    EXPECT_LT(Angle(game.Object("Gate").Up(), At("bend+30").rotation * Axis::Up), 0.05f);
    // The object with the unknown place costs one error and does not keep the gate from its
    // position.
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("no piece 'hairpin'")));
}

TEST_F(Routes, WhatCannotBeBuiltIsRefusedWithOneError) {
    const std::pair<const char*, const char*> cases[] = {
        // Named as a designer counts them, and beside the name that a place would give.
        {R"({"type": "Route", "pieces": [{}, {"length": 0}]})", "piece 2 of 2 (unnamed): field 'length'"},
        {R"({"type": "Route", "pieces": [{"name": "a"}, {}, {"length": 0}, {}]})",
         "piece 3 of 4 (unnamed, after 'a'): field 'length'"},
        {R"({"type": "Route", "pieces": [{}, {"name": "ramp", "pitch": 99}]})",
         "piece 'ramp': field 'pitch'"},
        {R"({"type": "Route", "pieces": [{"name": "a"}, {"name": "a"}]})", "two pieces"},
        {R"({"type": "RepeatedMesh", "route": "route.json", "mesh": {}, "spacing": 0})", "'spacing'"},
        {R"({"type": "RepeatedMesh", "route": "route.json", "mesh": {}, "to": "bend+nan"})",
         "expected a place"},
        {R"({"type": "TerrainMesh", "reach": 9000, "cell": 2})", "cells"},
        {R"({"type": "TerrainMesh", "reach": 50, "waterLevel": 1e30})", "reaches further"},
    };
    for (const auto& [text, error] : cases) {
        // Cleared for each case, so that the single element expected below means exactly one error
        // from this text.
        game.log.lines.clear();
        EXPECT_FALSE(Load<Asset>(text));
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
