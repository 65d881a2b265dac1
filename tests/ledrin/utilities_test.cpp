/*
 * Clicks navigation buttons and moves between pages in a small harness, then checks which events
 * were raised and in what order. Each watched event appends its own letter to one shared string,
 * so a single comparison covers order, number and absence. Marks pile up through a test, and each
 * later expectation repeats the earlier ones as its prefix.
 */
#include "engine/ui/controls/button.h"
#include "ledrin/utilities/back_navigation_button.h"
#include "ledrin/utilities/page_event_reactor.h"
#include "ledrin/utilities/page_navigation_button.h"
#include "pages_harness.h"

namespace Ledrin::Utilities {
namespace {

using namespace Core;
using namespace Engine;

class NavigationUtilities : public Test, public Tracked {
protected:
    void Watch(WiredEvent& event, char mark) {
        // `mark` is captured by value, as the parameter is gone by the time the event is raised.
        event.Subscribe(this, [this, mark] { events += mark; });
    }
    void Click(std::string_view button) const { game.Get<Button>(button).onClick.Raise(); }

    // A fragment, not JSON by itself: it opens with a comma, so it must follow another entry.
    PagesHarness game{{.objects = R"(,
        {"name": "ToB", "components": {"PageNavigationButton": {"targetPage": "B"}}},
        {"name": "Back", "components": {"BackNavigationButton": {}}},
        {"name": "Reactor", "components": {"PageEventReactor": {"targetPage": "B"}}},
        {"name": "Debugger", "components": {"LedrinDebugger": {"logNavigationHistory": true}}})"}};
    // Initialised from `game`, which must therefore stay declared above it.
    PageNavigationButton& toB = game.Find<PageNavigationButton>();
    std::string events;
};

TEST_F(NavigationUtilities, EachClickIsCompletedOnceWhenItsTargetIsReached) {
    Watch(toB.onNavigationStart, 's');
    Watch(toB.onNavigationComplete, 'c');
    Watch(game.Find<BackNavigationButton>().onBackNavigation, 'b');
    Click("ToB");
    Click("ToB");
    game.Finish();
    // Both clicks start before either completes, and each still gets its own completion.
    EXPECT_EQ(events, "sscc");

    Click("ToB");
    Click("Back");
    game.Finish();
    EXPECT_EQ(game.Current(), "A");
    // Going back leaves the third click uncompleted; the later arrival at B, without a click,
    // completes it.
    EXPECT_EQ(events, "ssccsb");
    game.GoTo("B");
    EXPECT_EQ(events, "ssccsbc");

    toB.SetTargetPage(nullptr);
    Click("ToB");
    EXPECT_EQ(events, "ssccsbc");
    EXPECT_THAT(game.Warnings(), Contains("Target page is not set on ToB"));
}

TEST_F(NavigationUtilities, ADestroyedButtonHearsNoCompletion) {
    Watch(toB.onNavigationComplete, 'c');
    Click("ToB");
    toB.Object().Destroy();
    game.Finish();
    EXPECT_EQ(events, "");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(NavigationUtilities, TheReactorFollowsItsWillEventsWithDidEvents) {
    auto& reactor = game.Find<PageEventReactor>();
    Watch(reactor.onPageWillAppear, 'a');
    Watch(reactor.onPageDidAppear, 'A');
    Watch(reactor.onPageWillDisappear, 'd');
    Watch(reactor.onPageDidDisappear, 'D');
    // C is not the reactor's target, so this adds no mark.
    game.GoTo("C");
    game.GoTo("B");
    game.RunFor(0.08f);
    EXPECT_EQ(events, "a");
    game.Step();
    EXPECT_EQ(events, "aA");

    reactor.reactToAllPages = true;
    game.GoTo("A");
    game.RunFor(0.1f);
    // Leaving B for A adds "adAD": both will events come first, then both did events, the
    // appearing page leading each pair.
    EXPECT_EQ(events, "aAadAD");
}

TEST_F(NavigationUtilities, TheDebuggerLogsChangesAndTheHistory) {
    game.GoTo("B");
    EXPECT_EQ(game.log.Count("[Ledrin] Page changed: 'A' → 'B'"), 1);
    EXPECT_EQ(game.log.Count("[Ledrin] Navigation stack updated. Current: 'B', Can go back: True"), 1);
}

}  // namespace
}  // namespace Ledrin::Utilities
