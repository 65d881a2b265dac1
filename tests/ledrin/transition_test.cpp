/*
 * Checks how pages look during and after each kind of transition, and which settings a kind
 * receives. The page tests start a navigation, advance time to a chosen moment and compare
 * position, opacity and scale with the expected look. The settings test needs no scene and asks
 * the settings record directly.
 */
#include "pages_harness.h"

namespace Ledrin::Core {
namespace {

using namespace Engine;
using enum TransitionType;

// The defaults describe a page at rest: centred, opaque and full size. The table below therefore
// names only what differs, and {} means at rest.
struct Look {
    Vec2 position{0, 0};
    float opacity = 1.0f;
    float scale = 1.0f;
};

void ExpectLook(const PagesHarness& game, std::string_view page, const Look& look) {
    SCOPED_TRACE(page);
    EXPECT_NEAR(game.Position(page).x, look.position.x, 0.01f);
    EXPECT_NEAR(game.Position(page).y, look.position.y, 0.01f);
    EXPECT_NEAR(game.Opacity(page), look.opacity, 1e-4f);
    EXPECT_NEAR(game.Scale(page), look.scale, 1e-4f);
}

TEST(Transitions, EveryKindTakesThePagesToTheirPlacesOnBothEngines) {
    const struct {
        TransitionType type;
        // The last look is that of the page that was left, once the transition is over. Slides
        // move by the 1280 by 720 canvas, so half way is 640 or 360. In a fade the leaving page
        // stays opaque while the other appears over 0.2 of 0.4 seconds. Scale ends at rest because
        // the page gets its size back when it is switched off.
        Look leavingHalfWay, enteringHalfWay, left;
    } cases[] = {
        {Default, {}, {.opacity = 0.5f}, {}},
        {Fade, {}, {.opacity = 0.5f}, {}},
        {Custom, {}, {.opacity = 0.5f}, {}},
        {SlideLeft, {{-640, 0}}, {{640, 0}}, {{-1280, 0}}},
        {SlideRight, {{640, 0}}, {{-640, 0}}, {{1280, 0}}},
        {SlideUp, {{0, 360}}, {{0, -360}}, {{0, 720}}},
        {SlideDown, {{0, -360}}, {{0, 360}}, {{0, -720}}},
        {Scale, {.scale = 0.5f}, {.scale = 0.5f}, {}},
        {Instant, {}, {}, {}},
    };
    for (const char* tweenSystem : {"BuiltIn", "PackageTween"}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(fmt::format("{} on {}", NameOf(test.type), tweenSystem));
            PagesHarness game({.settings = R"("duration": 0.4)", .tweenSystem = tweenSystem});
            game.Manager().NavigateToPage(game.PageAt("B"), test.type);
            // Half the duration gives half the effect only with an ease that is symmetrical about
            // its middle.
            game.RunFor(0.2f);
            EXPECT_EQ(game.Manager().IsTransitioning(), test.type != Instant);
            ExpectLook(game, "A", test.leavingHalfWay);
            ExpectLook(game, "B", test.enteringHalfWay);

            // A little more than the remaining 0.2 seconds, so that the end is surely passed.
            game.RunFor(0.22f);
            EXPECT_FALSE(game.Manager().IsTransitioning());
            EXPECT_FALSE(game.Object("A").IsActive());
            EXPECT_TRUE(game.PageAt("B").IsActive());
            ExpectLook(game, "A", test.left);
            ExpectLook(game, "B", {});

            // A slide has left A off the canvas. Returning by Fade, which moves nothing itself,
            // must still bring it back to the centre.
            game.GoTo("A", Fade);
            ExpectLook(game, "A", {});
            EXPECT_THAT(game.Errors(), IsEmpty());
        }
    }
}

TEST(Transitions, TheDelayHoldsTheEnteringPageAtItsStart) {
    PagesHarness game({.settings = R"("delay": 0.2)"});
    game.Manager().NavigateToPage(game.PageAt("B"));
    game.RunFor(0.18f);
    // The opacity is already 0 during the wait, before the animation begins.
    EXPECT_EQ(game.Opacity("B"), 0.0f);
    EXPECT_FALSE(game.PageAt("B").IsActive());
    game.RunFor(0.3f);
    EXPECT_GT(game.Opacity("B"), 0.9f);
    // At 0.48 seconds, 0.28 after the delay, the fade is nearly done and the old page is still
    // active.
    EXPECT_TRUE(game.PageAt("A").IsActive());
    game.RunFor(0.06f);
    EXPECT_FALSE(game.Manager().IsTransitioning());
}

TEST(Transitions, PagesThatStayActiveAreHiddenByTheirFlags) {
    for (const TransitionType type : {Fade, SlideUp, Scale, Instant}) {
        SCOPED_TRACE(NameOf(type));
        PagesHarness game({.settings = R"("managePageActivity": false, "manageAlpha": true,
            "manageInteractable": true, "manageBlocksRaycasts": true, "manageSiblingOrder": true)"});
        // Hides A by its flags first, so that the next navigation has to restore them.
        game.GoTo("B", Instant);
        game.GoTo("A", type);

        const OpacityGroup& shown = *game.PageAt("A").OpacityGroup();
        const OpacityGroup& hidden = *game.PageAt("B").OpacityGroup();
        EXPECT_TRUE(shown.opacity == 1.0f && shown.interactable && shown.blocksRaycasts);
        EXPECT_TRUE(hidden.opacity == 0.0f && !hidden.interactable && !hidden.blocksRaycasts);
        EXPECT_TRUE(game.Object("B").IsActive());
        // Here the shrunk page keeps its size of 0, since it is never switched off and so never
        // reset.
        EXPECT_EQ(game.Scale("B"), type == Scale ? 0.0f : 1.0f);
        // The shown page moves behind its siblings in the order, to index 2, and the hidden one to
        // the front, which leaves C at 1.
        EXPECT_EQ(game.Object("A").SiblingIndex(), 2);
        EXPECT_EQ(game.Object("B").SiblingIndex(), 0);
    }
}

TEST(TransitionSettings, AKindTakesItsOwnAssetThenTheDefaultThenTheFallback) {
    const LogRecorder log;
    TransitionSettingsManager record;
    record.fadeTransitionSettings = std::make_shared<PageTransitionSettings>();
    EXPECT_EQ(record.GetTransitionSettings(Fade), record.fadeTransitionSettings);
    // The missing default goes unnoticed as long as the kind has an asset of its own.
    EXPECT_THAT(log.lines, IsEmpty());

    const SettingsRef fallback = record.GetTransitionSettings(SlideLeft);
    // The fallback is made once and shared, and so the complaint is logged only once.
    EXPECT_EQ(record.GetTransitionSettings(Scale), fallback);
    EXPECT_EQ(log.Count("Ledrin: Default transition settings not assigned."), 1);

    record.defaultTransitionSettings = std::make_shared<PageTransitionSettings>();
    record.slideTransitionSettings = std::make_shared<PageTransitionSettings>();
    record.scaleTransitionSettings = std::make_shared<PageTransitionSettings>();
    EXPECT_EQ(record.GetTransitionSettings(SlideDown), record.slideTransitionSettings);
    EXPECT_EQ(record.GetTransitionSettings(Scale), record.scaleTransitionSettings);
    // A default assigned later wins over the fallback that was already handed out.
    EXPECT_EQ(record.GetTransitionSettings(Custom), record.defaultTransitionSettings);
}

}  // namespace
}  // namespace Ledrin::Core
