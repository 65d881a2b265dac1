#include "engine/render/cameras/solids.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

TEST(SeenSolids, AreTheCollidersAndWhereAskedWhatIsDrawnOpaqueWithoutOne) {
    constexpr auto Solid = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Scenery});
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
        Testing::Harness game;
        game.LoadObjects(
            fmt::format(R"([{{"name": "Box", "layer": "{}", "position": [0, 0, 5], "components": {{
            "MeshFilter": {{"mesh": {{"type": "BoxMesh"}}}}, "MeshRenderer": {{"material": {{{}}}}}{}}}}}])",
                        layer, material, collider));
        for (const auto& [drawn, isMet] :
             {std::pair{Drawn::Ignore, isMetAlone}, {Drawn::Meet, isMetWithDrawn}}) {
            const auto touch = Solids::Sweep({}, 0.5f, Axis::Forward, 10.0f, Solid, drawn);
            const std::string asked = drawn == Drawn::Meet ? "with what is drawn" : "alone";
            ASSERT_EQ(touch.has_value(), isMet) << what << ", " << asked;
            if (touch) {
                EXPECT_NEAR(touch->distance, ToTheFace, 1e-3f) << what << ", " << asked;
            }
        }
    }
}

}  // namespace
