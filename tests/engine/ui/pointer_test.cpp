/*
 * Presses, drags and releases pointers over a loaded canvas and checks which control reacts and
 * which stays still. Button clicks arrive in the fixture's list, and Pedal records whether a
 * pointer currently holds its object. Most tests pair an input that must work with one that must
 * not, so a control that is simply dead cannot pass.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/drop_down.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/pointer_handlers.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Pointers = UiFixture;

// Keeps a state instead of counting events, so a press whose release never arrives shows up as
// isHeld staying true.
struct Pedal : Component, IPointerDownHandler, IPointerUpHandler {
    void OnPointerDown(const PointerEvent&) override { isHeld = true; }
    void OnPointerUp(const PointerEvent&) override { isHeld = false; }

    bool isHeld = false;
};

TEST_F(Pointers, TwoFingersHoldTwoButtonsAndEachLetsGoOfItsOwn) {
    LoadCanvas({ButtonAt("Steer", -400, 0), ButtonAt("Throttle", 400, 0)});
    const Pedal& steer = Object("Steer").Add<Pedal>();
    const Pedal& throttle = Object("Throttle").Add<Pedal>();
    Pointer left(*this, 0), right(*this, 1);

    left.Down("Steer");
    right.Down("Throttle");
    // The finger slides onto the other button without letting go. It still belongs to Steer, where
    // it went down.
    left.MoveTo("Throttle");
    EXPECT_TRUE(steer.isHeld && throttle.isHeld);

    left.Up();
    EXPECT_FALSE(steer.isHeld);
    EXPECT_TRUE(throttle.isHeld);
    right.Up();
    EXPECT_FALSE(throttle.isHeld);
    // The left finger went up over Throttle but had pressed Steer, so neither button gets a click
    // from it.
    EXPECT_THAT(clicks, ElementsAre("Throttle"));
}

TEST_F(Pointers, AHoldEndsWithoutAClickWhenHiddenOrCancelled) {
    LoadCanvas({ButtonAt("Throttle", 0, 0)});
    const Pedal& pedal = Object("Throttle").Add<Pedal>();

    mouse.Down("Throttle");
    Input::Current().ReleaseAll();
    // Letting go of the input takes effect on the pointer when the next frame runs.
    Step();
    EXPECT_FALSE(pedal.isHeld);

    mouse.Down("Throttle");
    Object("Throttle").SetActive(false);
    // The button was hidden during the press, so this release must not count as a click.
    mouse.Up();
    EXPECT_FALSE(pedal.isHeld);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Pointers, AHiddenOrBlockedControlTakesNoInput) {
    // Looks the group up at each call, because the canvas is loaded anew for every obstacle and a
    // stored reference would belong to an earlier one.
    const auto group = [this]() -> OpacityGroup& { return Get<OpacityGroup>("Page"); };
    const std::map<std::string, std::function<void()>> obstacles{
        {"inactive", [&] { Object("Page").SetActive(false); }},
        {"transparent", [&] { group().opacity = 0; }},
        {"group shut off", [&] { group().interactable = false; }},
        {"disabled", [&] { Get<Button>("Go").interactable = false; }},
        {"covered", [&] { Get<OpacityGroup>("Shield").blocksRaycasts = true; }},
        {"clipped", [&] { Get<LayoutRect>("Page").clipsChildren = true; }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        SCOPED_TRACE(name);
        // The shield comes first in the file: only its sort order puts it on top.
        LoadCanvas({Node("Shield", R"("Canvas": {"sortOrder": 1}, "Image": {},
                                      "OpacityGroup": {"blocksRaycasts": false})"),
                    Node("Page", R"("LayoutRect": {"size": [50, 50]}, "OpacityGroup": {})",
                         {ButtonAt("Go", 0, 200)})});
        // Counts one click for the mouse and one for Enter. The 2 before the obstacle proves that
        // both ways worked, so the 0 afterwards is the obstacle's doing.
        const auto tryBothWays = [&] {
            clicks.clear();
            mouse.Click("Go");
            Press(Control::Enter);
            return clicks.size();
        };
        EXPECT_EQ(tryBothWays(), 2u);
        obstruct();
        EXPECT_EQ(tryBothWays(), 0u);
    }
}

TEST_F(Pointers, ASliderFollowsTheDragAndTellsOnlyOfChanges) {
    LoadCanvas({Kit("Slider", "Volume", 0, 0, R"("Slider": {"minValue": 10, "maxValue": 20, "value": 15})")});
    Slider& slider = Find<Slider>();
    std::vector<int> told;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { told.push_back(RoundToInt(value)); });

    mouse.Down("Volume");
    // A fifth of the way from 10 to 20 is 12. The height of 9 lies far off the track and has no
    // influence during a drag.
    mouse.MoveTo("Track", {0.2f, 9.0f});
    // Three track widths to the right is limited to the maximum, 20.
    mouse.MoveTo("Track", {3.0f, 0.5f});
    mouse.Up();
    EXPECT_EQ(CentreOf("Handle"), Vec2(790, 360));
    // The value is still limited to the range, but the subscriber hears nothing: told ends at 20.
    slider.SetValueSilently(-4);
    EXPECT_EQ(slider.value, 10);
    EXPECT_THAT(told, ElementsAre(12, 20));
}

TEST_F(Pointers, AnOpenListTakesTheClickFromWhatLiesUnderIt) {
    LoadCanvas({Kit("DropDown", "Choice", 0, 0, R"("DropDown": {"options": ["A", "B", "C"]})"),
                Kit("Toggle", "Under", 0, -104), ButtonAt("Outside", 400, 0)});
    mouse.Click("Choice");
    // The open list covers the toggle, so the click picks B and does not reach what is below.
    mouse.Click("Under");
    EXPECT_EQ(Find<DropDown>().value, 1);
    EXPECT_FALSE(Find<Toggle>().isOn);

    mouse.Click("Choice");
    // A click beside the open list closes it and is used up by that: B stays chosen and the button
    // gets no click.
    mouse.Click("Outside");
    EXPECT_EQ(Get<Label>("Choice/Label").text, "B");
    EXPECT_THAT(clicks, IsEmpty());

    mouse.Click("Under");
    EXPECT_TRUE(Find<Toggle>().isOn);
}

TEST_F(Pointers, ADragScrollsInsteadOfClickingAndStopsAtTheEnds) {
    const std::string rows = Node("Rows", R"("Stack": {"fitsContent": true})",
                                  {ButtonAt("A", 0, 0), ButtonAt("B", 0, 0), ButtonAt("C", 0, 0)});
    LoadCanvas(
        {Node("List", R"("LayoutRect": {"size": [300, 100]}, "ScrollView": {"content": "Rows"})", {rows})});
    mouse.Drag("A", {0, 200});
    RunFor(1);
    // Three rows of 56 make 168, and the view shows 100, so scrolling ends at 68 although the drag
    // covers 200.
    EXPECT_EQ(Find<ScrollView>().Offset(), 3 * 56 - 100);
    // The drag began on A and left no click. C, now scrolled into view, reacts as usual.
    mouse.Click("C");
    EXPECT_THAT(clicks, ElementsAre("C"));

    mouse.TurnWheel("List", 5);
    RunFor(1);
    EXPECT_EQ(Find<ScrollView>().Offset(), 0);
}

}  // namespace
}  // namespace Testing
