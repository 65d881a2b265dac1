/*
 * Loads small canvases and compares where rectangles end up, in display pixels with y pointing up,
 * with positions worked out by hand. The cases cover scaling to the display, a parent's turn and
 * scale, and stacking. The expected numbers rest on a reference size of 1280 by 720, whose middle
 * is (640, 360).
 */
#include "engine/scene/display.h"
#include "engine/ui/layout_rect.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Layout = UiFixture;

TEST_F(Layout, TheReferenceSizeFitsEveryScreenAndAnchorsFollowItsEdges) {
    LoadCanvas(
        {Node("Corner", R"("LayoutRect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                 "anchoredPosition": [-20, -20], "size": [100, 40]})"),
         Node("Inset", R"("LayoutRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-80, -20]})")});
    const struct {
        Vec2 display, corner, inset;
    } cases[] = {
        {{1280, 720}, {1210, 680}, {1200, 700}},
        {{2400, 1080}, {2295, 1020}, {1520, 700}},
        {{1024, 768}, {968, 736}, {1200, 940}},
    };
    // The smaller ratio of display to reference sets the scale: 2400x1080 gives min(1.875, 1.5) =
    // 1.5. The corner's centre is then 70 * 1.5 left of the edge, at 2295, and the inset is 2400 /
    // 1.5 - 80 = 1520 units wide.
    for (const auto& [display, corner, inset] : cases) {
        Display::Current().Resize(display);
        EXPECT_EQ(CentreOf("Corner"), corner);
        EXPECT_EQ(glm::round(Get<LayoutRect>("Inset").CurrentSize()), inset);
    }
}

TEST_F(Layout, ChildrenTurnAndScaleAboutTheirParentsPivot) {
    LoadCanvas(
        {Node("Needle", R"("LayoutRect": {"pivot": [0, 0.5], "size": [100, 10]})", {Node("Middle", "")})});
    Object("Needle").SetLocalPose({{}, FromEuler({0, 0, 90}), Vec3(2)});
    // The needle's middle is 50 units right of its pivot. Scale makes that 100 and the quarter
    // turn points it up: 360 + 100 = 460.
    EXPECT_EQ(CentreOf("Middle"), Vec2(640, 460));
}

TEST_F(Layout, AColumnClosesUpOverHiddenRowsAndCanFitThem) {
    LoadCanvas({Node("Column", R"("Stack": {"spacing": 10, "padding": 5, "fitsContent": true})",
                     {ButtonAt("A", 0, 0), ButtonAt("B", 0, 0), ButtonAt("C", 30, 0)})});
    Object("B").SetActive(false);
    // The column is 132 high, so its top is at 360 + 66 = 426. A's middle lies 5 + 28 below that,
    // and C's a further 56 + 10, as if B were not there. C keeps its own sideways offset of 30.
    EXPECT_EQ(CentreOf("A"), Vec2(640, 393));
    EXPECT_EQ(CentreOf("C"), Vec2(670, 327));
    EXPECT_EQ(Get<LayoutRect>("Column").Height(), 56 + 10 + 56 + 2 * 5);
}

}  // namespace
}  // namespace Testing
