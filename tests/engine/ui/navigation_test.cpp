/*
 * Drives the focus with keys, gamepad and mouse and checks which control holds it afterwards. A
 * test loads a canvas, sends presses through FocusAfter and compares the name it returns, while
 * clicks and turns record what the presses set off. Later expectations in a test start from the
 * focus that earlier ones left behind, so their order matters.
 */
#include "engine/ui/controls/carousel.h"
#include "engine/ui/controls/drop_down.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout_rect.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr std::string_view TakesFocus = R"("takesFocus": true)";

struct Navigation : UiFixture {
    std::string FocusAfter(std::initializer_list<Control> presses = {}) {
        // This step lets the focus settle after loading, or after objects were shown or hidden,
        // before a key acts on it. Without presses the call does no more than that.
        Step();
        for (const Control control : presses) Press(control);
        // Nothing may hold the focus, which is reported as an empty name instead of being
        // dereferenced.
        return Ui::Focused() ? Ui::Focused()->Object().name : "";
    }

    Carousel& LoadCarousel() {
        const std::string pages =
            Node("Pages", R"("LayoutRect": {})", {Node("P0", ""), Node("P1", ""), Node("P2", "")});
        LoadCanvas({Node("Maps", R"("LayoutRect": {"size": [600, 300]}, "ScrollView": {"content": "Pages"},
                                    "Carousel": {})",
                         {pages}),
                    ButtonAt("Back", -400, -300), ButtonAt("Go", 0, -300, TakesFocus),
                    ButtonAt("Board", 400, -300),
                    Node("Lock", R"("LayoutRect": {"size": [90, 90]}, "Image": {})")});
        // The carousel is its own subscriber here, and the handler notes the index of the new page
        // in turns.
        Carousel& carousel = Find<Carousel>();
        carousel.onPageChanged.Subscribe(&carousel, [this](int page) { turns.push_back(page); });
        return carousel;
    }

    std::vector<int> turns;
};

TEST_F(Navigation, ArrowsMoveToTheNearestControlThatCanBeUsed) {
    LoadCanvas({ButtonAt("Right", 400, 90), ButtonAt("Top", 0, 200, TakesFocus),
                ButtonAt("Off", 0, 100, R"("interactable": false)"),
                ButtonAt("Touch", 0, 0, R"("focusable": false)"), ButtonAt("Bottom", 0, -100)});
    EXPECT_EQ(FocusAfter({Control::Up}), "Top");
    // Down from Top passes Off at 100 and Touch at 0, since neither can take the focus, and lands
    // on Bottom at -100.
    EXPECT_EQ(FocusAfter({Control::PadDown}), "Bottom");
    EXPECT_EQ(FocusAfter({Control::PadStickRight, Control::PadSouth}), "Right");
    EXPECT_THAT(clicks, ElementsAre("Right"));
}

TEST_F(Navigation, TabGoesRoundInFileOrderAndShiftTabTheOtherWay) {
    LoadCanvas({ButtonAt("Top", 0, 200, TakesFocus), ButtonAt("Off", 0, 100, R"("interactable": false)"),
                ButtonAt("Touch", 0, 0, R"("focusable": false)"), ButtonAt("Right", 400, -100),
                ButtonAt("Left", -400, -100)});
    EXPECT_EQ(FocusAfter({Control::Tab}), "Right");
    EXPECT_EQ(FocusAfter({Control::Tab}), "Left");
    EXPECT_EQ(FocusAfter({Control::Tab}), "Top");
    Hold(Control::RightShift);
    // Backwards from Top, the first in the file, wraps round to Left, the last that can be
    // focused.
    EXPECT_EQ(FocusAfter({Control::Tab}), "Left");
    Release(Control::RightShift);
    Hold(Control::LeftShift);
    EXPECT_EQ(FocusAfter({Control::Tab, Control::Tab}), "Top");
    Release(Control::LeftShift);
    // Both keys go down and up before the next step, so Tab has to count as pressed with Shift
    // although neither is held any more when the frame runs.
    for (const Control key : {Control::LeftShift, Control::Tab}) Hold(key);  // Typed within one frame.
    for (const Control key : {Control::LeftShift, Control::Tab}) Release(key);
    EXPECT_EQ(FocusAfter(), "Left");
}

TEST_F(Navigation, AMovingMouseTakesTheFocusAndOneThatRestsLeavesItToTheKeys) {
    LoadCanvas({Node(
        "Pause", R"("Image": {})",
        {ButtonAt("Continue", 0, 100, TakesFocus), ButtonAt("Restart", 0, 0), ButtonAt("Menu", 0, -100)})});
    mouse.MoveTo("Pause/Restart");
    EXPECT_EQ(FocusAfter(), "Restart");

    Object("Pause").SetActive(false);
    Step();
    Object("Pause").SetActive(true);
    // The pointer still rests on Restart when the panel returns. Since it has not moved, the focus
    // goes to the control marked takesFocus.
    EXPECT_EQ(FocusAfter(), "Continue");
    EXPECT_EQ(FocusAfter({Control::Down, Control::Down, Control::Enter}), "Menu");
    EXPECT_THAT(clicks, ElementsAre("Menu"));
}

TEST_F(Navigation, AModalPanelTrapsTheFocusAndHandsItBack) {
    LoadCanvas({ButtonAt("Start", 0, 100, TakesFocus), ButtonAt("Settings", 0, 0),
                Node("Modal", R"("Image": {})", {ButtonAt("Close", 0, -200)})});
    Object("Modal").SetActive(false);
    EXPECT_EQ(FocusAfter({Control::Down}), "Settings");
    Object("Modal").SetActive(true);
    // Settings and Start lie above Close, yet Up cannot leave the panel while it is shown.
    EXPECT_EQ(FocusAfter({Control::Up}), "Close");
    Object("Modal").SetActive(false);
    // Hiding the panel returns the focus to where it was before, not to Start with its takesFocus.
    EXPECT_EQ(FocusAfter(), "Settings");
}

TEST_F(Navigation, EnterReachesAPageThatIsStillOffTheScreen) {
    // At an offset of 1280 the page stands a full reference width to the side, so its button is
    // outside the screen when Enter is pressed.
    LoadCanvas({Node("Old", R"("Image": {})", {ButtonAt("Start", 0, 0, TakesFocus)}),
                Node("New", R"("LayoutRect": {"anchoredPosition": [1280, 0]})",
                     {ButtonAt("Go", 0, 0, TakesFocus)})});
    Object("New").SetActive(false);
    Press(Control::Enter);
    Object("New").SetActive(true);
    Press(Control::Enter);
    EXPECT_THAT(clicks, ElementsAre("Start", "Go"));
}

TEST_F(Navigation, ASliderAndAnOpenListKeepTheArrowsTheyUse) {
    LoadCanvas({Kit("Slider", "Volume", 0, 100), ButtonAt("Beside", 400, 100),
                Kit("DropDown", "Choice", 0, 0, R"("DropDown": {"options": ["A", "B", "C"]})")});
    // Beside lies straight to the right, but the slider uses the arrow itself: its value rises and
    // the focus stays.
    EXPECT_EQ(FocusAfter({Control::Right}), "Volume");
    EXPECT_FLOAT_EQ(Find<Slider>().value, 0.55f);
    Hold(Control::Left);
    // A held arrow repeats, which takes the value all the way down to its lower end.
    RunFor(2);
    Release(Control::Left);
    EXPECT_EQ(Find<Slider>().value, 0);

    // Enter opens the list, Right does not leave it, Down goes from A to B and the second Enter
    // picks B, index 1.
    EXPECT_EQ(FocusAfter({Control::Down, Control::Enter, Control::Right, Control::Down, Control::Enter}),
              "Choice");
    EXPECT_EQ(Find<DropDown>().value, 1);
}

TEST_F(Navigation, LeftAndRightTurnTheCarouselEvenWhileGoIsDisabled) {
    LoadCarousel();
    Get<Button>("Go").interactable = false;
    EXPECT_EQ(FocusAfter({Control::Right, Control::Enter, Control::Left}), "Go");
    // Right turns to page 1 and Left back to 0 while the focus stays on the disabled Go, whose
    // Enter clicks nothing.
    EXPECT_THAT(turns, ElementsAre(1, 0));
    EXPECT_THAT(clicks, IsEmpty());

    EXPECT_EQ(FocusAfter({Control::Down}), "Board");
    EXPECT_EQ(FocusAfter({Control::Up}), "Back");
    Get<Button>("Go").interactable = true;
    // Go takes the focus back without a press as soon as it can be used again.
    EXPECT_EQ(FocusAfter(), "Go");
}

TEST_F(Navigation, TheCarouselSnapsAfterADragAlsoWhileTheGameIsPaused) {
    Carousel& carousel = LoadCarousel();
    Object("Lock").SetActive(false);
    Time::SetScale(0);
    // Drags continue from the page before: 30 pixels are too few to turn, 500 turn from P1 to P2,
    // and a further drag stays on P2, the last. Drags that end on the same page add nothing to
    // turns.
    const std::pair<float, const char*> drags[] = {
        {-30, "P0"}, {-150, "P1"}, {-500, "P2"}, {-300, "P2"}, {150, "P1"}};
    for (const auto& [pixels, page] : drags) {
        mouse.Drag("Maps", {pixels, 0});
        RunFor(1);
        EXPECT_EQ(CentreOf(page), CentreOf("Maps")) << pixels;
    }
    // An index below the range ends at page 0, and false makes the move immediate: the next line
    // checks it without letting time pass.
    carousel.GoToPage(-7, false);
    EXPECT_EQ(CentreOf("P0"), CentreOf("Maps"));
    EXPECT_THAT(turns, ElementsAre(1, 2, 1, 0));
}

}  // namespace
}  // namespace Testing
