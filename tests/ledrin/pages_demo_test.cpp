/*
 * Plays the demo scene through its own buttons, sliders and lists, as a user would, and reads the
 * outcome from the pages and the log. Every test loads the scene anew and, in TearDown, also fails
 * on any error or warning logged on the way.
 */
#include "engine/ui/controls/button.h"
#include "ledrin/examples/runtime_transition_settings_controller.h"
#include "pages_harness.h"

namespace Ledrin::Core {
namespace {

using namespace Engine;

class PagesDemo : public Test {
protected:
    PagesDemo() { game.Load("PagesDemo"); }
    void TearDown() override {
        EXPECT_THAT(game.Errors(), IsEmpty());
        EXPECT_THAT(game.Warnings(), IsEmpty());
    }

    void Click(std::string_view button) const { game.Get<Button>(button).Press(); }

    PagesHarness game;
};

TEST_F(PagesDemo, TheControlsShapeTheNextTransition) {
    auto& kinds = game.Get<DropDown>("Transition");
    auto& eases = game.Get<DropDown>("Ease");
    EXPECT_EQ(kinds.options.at(kinds.value), "Fade");
    EXPECT_EQ(eases.options.at(eases.value), "EaseInOutQuad");

    // The enum value serves as the list index, so the options must stand in the order of the enum.
    kinds.SetValue(static_cast<int>(TransitionType::SlideLeft));
    eases.SetValue(static_cast<int>(EaseType::Linear));
    game.Get<Slider>("Duration").SetValue(0.8f);
    game.Get<Slider>("Delay").SetValue(0.09f);
    game.Get<Toggle>("Deactivate").Press();
    EXPECT_EQ(game.Manager().DefaultTransitionType(), TransitionType::SlideLeft);

    Click("First/Next");
    game.RunFor(0.3f);
    // 960 of 1280 means a quarter of the way, or 0.2 of the 0.8 seconds at linear speed. The other
    // 0.1 of the 0.3 seconds went to the delay.
    EXPECT_NEAR(game.Position("Second").x, 960.0f, 0.1f);
    game.Finish();
    // Pressing the toggle switched deactivation off, so the page that was left stays active.
    EXPECT_TRUE(game.Object("First").IsActive());
}

TEST_F(PagesDemo, TheExampleToursThePagesAndReportsOnThem) {
    Click("Tour");
    // Has to follow Tour at once, because the report of a running transition is expected below.
    Click("State");
    game.RunFor(1.9f);
    EXPECT_EQ(game.Current(), "Second");
    game.RunFor(1.0f);
    EXPECT_EQ(game.Position("Second"), Vec2(0, -720));
    EXPECT_TRUE(game.Object("Third/Note").IsActiveInScene());

    Click("List");
    Click("Registered");
    EXPECT_EQ(game.log.Count("PageManagerExample: A page transition is currently in progress."), 1);
    // The tour navigates twice, and the manager raises its start event twice for each navigation.
    EXPECT_EQ(game.log.Count("PageManagerExample: Page transition started."), 4);
    EXPECT_EQ(game.log.Count("PageManagerExample: Page changed from 'Second' to 'Third'"), 1);
    EXPECT_EQ(game.log.Count("PageManagerExample: Page 'Third' is registered"), 1);
    EXPECT_EQ(game.log.Count("  - "), 3);
}

}  // namespace
}  // namespace Ledrin::Core
