/*
 * Checks what a swept ball meets when it is asked for colliders alone or for drawn meshes as well.
 * Scenes are built from JSON text in a fresh harness for each case, then a ball of 0.5 m is swept
 * forward through them and the distance of its first touch is compared. The last test counts
 * prepared meshes instead, to see whether loading the scene or the first sweep did that work.
 */
#include "engine/physics/physics.h"
#include "engine/render/cameras/solids.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

TEST(SeenSolids, AreTheCollidersAndWhereAskedWhatIsDrawnOpaqueWithoutOne) {
    // "Effects" is missing from the mask, which is what the last case relies on.
    constexpr auto Solid = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Scenery});
    // The near face is at 5 - 0.5 = 4.5 m, and the ball's centre stops its radius short of that,
    // at 4.5 - 0.5 = 4 m.
    constexpr float ToTheFace = 4.0f;  // Metres: a box 5 m ahead, 1 m deep, met by a ball of 0.5 m.
    const struct {
        std::string_view what;
        std::string_view layer;
        std::string_view material;
        std::string_view collider;
        bool isMetAlone;      ///< By a sweep of the colliders alone.
        bool isMetWithDrawn;  ///< By one that meets what is drawn too.
    } cases[] = {
        {"a drawn box", "Scenery", "", "", false, true},
        {"a drawn box with a collider", "Scenery", "", R"(, "BoxCollider": {})", true, true},
        {"a see-through box", "Scenery", R"("blending": "Alpha")", "", false, false},
        {"a box on a layer not asked", "Effects", "", "", false, false},
    };
    for (const auto& [what, layer, material, collider, isMetAlone, isMetWithDrawn] : cases) {
        // Built anew for each case, so that no box of an earlier one is left to be met.
        Testing::Harness game;
        // Doubled braces print as one. The collider's text brings its own leading comma because it
        // follows the renderer's entry, so an empty one still leaves valid JSON.
        game.LoadObjects(
            fmt::format(R"([{{"name": "Box", "layer": "{}", "position": [0, 0, 5], "components": {{
            "MeshFilter": {{"mesh": {{"type": "BoxMesh"}}}}, "MeshRenderer": {{"material": {{{}}}}}{}}}}}])",
                        layer, material, collider));
        for (const auto& [drawn, isMet] :
             {std::pair{Drawn::Ignore, isMetAlone}, {Drawn::Meet, isMetWithDrawn}}) {
            const auto touch = Solids::Sweep({}, 0.5f, Axis::Forward, 10.0f, Solid, drawn);
            const std::string asked = drawn == Drawn::Meet ? "with what is drawn" : "alone";
            // A touch that is missing or unwanted ends the test here. The `if` below then serves
            // the cases in which none is expected.
            ASSERT_EQ(touch.has_value(), isMet) << what << ", " << asked;
            if (touch) {
                EXPECT_NEAR(touch->distance, ToTheFace, 1e-3f) << what << ", " << asked;
            }
        }
    }
}

TEST(SeenSolids, AreMetWhereTheNearestIsWhetherDrawnOrACollider) {
    constexpr auto Solid = LayerMask::Of({Layer::Scenery});
    // `components` is the inside of a JSON object, without its braces.
    const auto box = [](float z, std::string_view components) {
        return fmt::format(
            R"({{"name": "Box", "layer": "Scenery", "position": [0, 0, {}], "components": {{{}}}}})", z,
            components);
    };
    // This shares its name with the type used in the sweep below. A name before `::` is looked up
    // among types and namespaces only, so `Drawn::Meet` still finds the type.
    constexpr std::string_view Drawn = R"("MeshFilter": {"mesh": {"type": "BoxMesh"}}, "MeshRenderer": {})";
    constexpr std::string_view Wall = R"("BoxCollider": {})";
    // The nearer box stands at 5 m in each case, so the answer is 4 m. A sweep that preferred one
    // kind, or took the farther box, would give 8 - 0.5 - 0.5 = 7 m.
    const struct {
        std::string_view what;
        std::string objects;
        float distance;  ///< Metres, of a ball of 0.5 m.
    } cases[] = {
        {"a drawn box before a wall", box(5, Drawn) + ", " + box(8, Wall), 4.0f},
        {"a drawn box beyond a wall", box(5, Wall) + ", " + box(8, Drawn), 4.0f},
        {"a drawn box beyond another", box(5, Drawn) + ", " + box(8, Drawn), 4.0f},
    };
    for (const auto& [what, objects, distance] : cases) {
        Testing::Harness game;
        game.LoadObjects(fmt::format("[{}]", objects));
        const auto touch = Solids::Sweep({}, 0.5f, Axis::Forward, 10.0f, Solid, Drawn::Meet);
        ASSERT_TRUE(touch) << what;
        EXPECT_NEAR(touch->distance, distance, 1e-3f) << what;
    }
}

// Only "Post" needs a prepared mesh: it is opaque, on an asked layer and without a collider. An
// orbit that meets drawn things has it ready after loading, even while inactive, and so starts at
// 1. The chase does not ask for that and starts at 0.
TEST(SeenSolids, AreReadiedWithTheSceneForACameraThatMeetsWhatIsDrawn) {
    // Four drawn boxes of different sizes, and so of four meshes, 10 m apart: one bare, one with a collider
    // of its own, one seen through and one on a layer that the camera does not ask for.
    constexpr std::string_view Boxes = R"(
        {"name": "Post", "layer": "Scenery", "position": [0, 0, 0], "components": {
            "MeshFilter": {"mesh": {"type": "BoxMesh", "size": [1, 4, 1]}}, "MeshRenderer": {}}},
        {"name": "Wall", "layer": "Scenery", "position": [10, 0, 0], "components": {
            "MeshFilter": {"mesh": {"type": "BoxMesh", "size": [9, 4, 1]}}, "MeshRenderer": {}, "BoxCollider": {}}},
        {"name": "Glass", "layer": "Scenery", "position": [20, 0, 0], "components": {
            "MeshFilter": {"mesh": {"type": "BoxMesh", "size": [3, 4, 1]}},
            "MeshRenderer": {"material": {"blending": "Alpha"}}}},
        {"name": "Smoke", "layer": "Effects", "position": [30, 0, 0], "components": {
            "MeshFilter": {"mesh": {"type": "BoxMesh", "size": [2, 4, 1]}}, "MeshRenderer": {}}})";
    const struct {
        std::string_view what;
        std::string_view camera;
        int readied;
    } cases[] = {
        {"an orbit that waits inactive", R"({"name": "Orbit", "active": false, "components": {
            "LineOfSight": {"meetsDrawn": true, "solidLayers": ["Scenery"]}}},)",
         1},
        {"a chase", R"({"name": "Chase", "components": {"LineOfSight": {}}},)", 0},
    };
    for (const auto& [what, camera, readied] : cases) {
        Testing::Harness game;
        // The camera's text ends in a comma, as the boxes follow it in the same list.
        game.LoadObjects(fmt::format("[{}{}]", camera, Boxes));
        EXPECT_EQ(Physics::PreparedMeshCount(), readied) << what;
        // One sweep for each box, starting 5 m in front of it. The widest, 9 m across, spans x
        // from 5.5 to 14.5, so it stays out of the neighbouring sweeps.
        for (const float x : {0.0f, 10.0f, 20.0f, 30.0f}) {
            Solids::Sweep({x, 0, -5}, 0.5f, Axis::Forward, 10.0f, LayerMask::Of({Layer::Scenery}),
                          Drawn::Meet);
        }
        // For the orbit the count must stay at 1, so the sweeps prepared nothing more. For the
        // chase it rises from 0 to 1 on the sweep that needs it, and the other three boxes add
        // nothing.
        EXPECT_EQ(Physics::PreparedMeshCount(), 1)
            << what << ": the sweeps readied what the scene's load did not";
    }
}

}  // namespace
