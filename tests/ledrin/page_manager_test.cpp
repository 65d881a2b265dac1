/*
 * Exercises page navigation from outside: event order, refusals, history, the home page, and pages
 * or managers that are destroyed or not yet active. A navigation makes the target current at once,
 * while the change event and the new history follow when the transition ends, so the tests call
 * Finish, or GoTo and GoBack which include it, before they look at the result. Where timing
 * depends on the tween engine, a test runs on both of them.
 */
#include "ledrin/core/pages/page_events.h"
#include "pages_harness.h"

namespace Ledrin::Core {
namespace {

using namespace Engine;
using enum TransitionType;

/// Writes down every event of the manager and of the pages A and B.
struct EventDiary : Tracked {
    // Subscribes once the harness has loaded its scene, so the opening of page A is not in the
    // diary.
    explicit EventDiary(const PagesHarness& game) {
        PageManager& manager = game.Manager();
        manager.OnTransitionStateChanged.Subscribe(this, [this](bool on) { Note(on ? "started" : "ended"); });
        manager.OnPageChanged.Subscribe(
            this, [this](PageRef from, PageRef to) { Note("changed " + PageName(from) + PageName(to)); });
        PageEvents::OnPageTransition().Subscribe(
            this, [this](const auto& from, const auto& to) { Note("announced " + from + to); });
        Watch(manager.OnNavigationStackChanged, "stack");
        for (const char* name : {"A", "B"}) {
            Watch(game.PageAt(name).OnWillAppear, "will appear");
            Watch(game.PageAt(name).OnDidAppear, "did appear");
            Watch(game.PageAt(name).OnWillDisappear, "will disappear");
            Watch(game.PageAt(name).OnDidDisappear, "did disappear");
        }
    }

    // The text is taken by value because the stored handler needs its own copy after Watch
    // returns.
    void Watch(Event<PageRef>& event, std::string what) {
        event.Subscribe(this, [=, this](PageRef page) { Note(what + " " + PageName(page)); });
    }
    void Note(std::string entry) { entries.push_back(std::move(entry)); }
    // Empties the diary as it reads it, so each expectation covers just the events since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

TEST(PageManager, RaisesItsEventsInOrder) {
    PagesHarness game;
    EventDiary diary(game);

    game.Manager().NavigateToPage(game.PageAt("B"));
    // Already B, although the transition has only begun.
    EXPECT_EQ(game.Current(), "B");
    // The lists are exact, so the doubled entries for started, ended and announced are part of
    // what is checked. An animated navigation announces itself here, before it ends.
    EXPECT_THAT(diary.Take(), ElementsAre("started", "started", "will disappear A", "will appear B",
                                          "announced AB", "announced AB"));
    game.Finish();
    EXPECT_THAT(diary.Take(),
                ElementsAre("ended", "did disappear A", "did appear B", "ended", "changed AB", "stack B"));

    game.Manager().NavigateToPage(game.PageAt("A"), Instant);
    // An instant navigation raises everything within the call, and its announcement moves from the
    // middle to the very end.
    EXPECT_THAT(diary.Take(), ElementsAre("started", "started", "will disappear B", "will appear A", "ended",
                                          "did disappear B", "did appear A", "ended", "changed BA", "stack A",
                                          "announced BA", "announced BA"));

    game.Manager().SetCurrentPageImmediate(game.PageAt("B"));
    // The immediate switch raises no appear, disappear or stack event, yet still deactivates the
    // old page.
    EXPECT_THAT(diary.Take(), ElementsAre("changed AB"));
    EXPECT_FALSE(game.PageAt("A").IsActive());

    game.Manager().ClearNavigationHistory();
    // The stack event carries the current page, not one of the removed entries.
    EXPECT_THAT(diary.Take(), ElementsAre("stack B"));
    EXPECT_FALSE(game.Manager().CanNavigateBack());
}

TEST(PageManager, RefusesNoPageTheCurrentPageAndAnythingDuringATransition) {
    PagesHarness game;
    game.Manager().NavigateToPage(nullptr);
    // Going to the current page is only logged, unlike the null page, which is an error. Neither
    // leaves an entry in the history.
    game.Manager().NavigateToPage(game.PageAt("A"));
    EXPECT_THAT(game.Errors(), ElementsAre("Ledrin: Target page is null!"));
    EXPECT_EQ(game.log.Count("Ledrin: Already on page 'A'"), 1);
    EXPECT_FALSE(game.Manager().CanNavigateBack());

    game.PageAt("B").NavigateTo();
    game.PageAt("C").NavigateTo();
    game.Manager().NavigateBack();
    // Two requests were refused, but there is just one warning.
    EXPECT_THAT(game.Warnings(), ElementsAre("Ledrin: Navigation blocked - transition in progress"));
    game.Finish();
    EXPECT_EQ(game.Current(), "B");
    // Landing on A shows that the refused trip to C left nothing in the history.
    game.GoBack();
    EXPECT_EQ(game.Current(), "A");
}

TEST(PageManager, AListenerMayStartTheNextNavigation) {
    for (const char* tweenSystem : {"BuiltIn", "PackageTween"}) {
        PagesHarness game({.tweenSystem = tweenSystem});
        // The listener runs while B's navigation is finishing and starts the one to C from inside
        // the event. It fires again when C is reached, where the request is ignored because C is
        // then the current page.
        game.Manager().OnPageChanged.Subscribe(&game.Manager(),
                                               [&](PageRef, PageRef) { game.PageAt("C").NavigateTo(); });
        game.GoTo("B", SlideLeft);
        EXPECT_TRUE(game.PageAt("C").IsActive());
        // B is inactive only if the second navigation also ran to its end, since a leaving page is
        // switched off when its transition finishes.
        EXPECT_FALSE(game.PageAt("B").IsActive());
    }
}

TEST(PageManager, GoesBackBySlidingTheOtherWay) {
    // Each position is the place from which the slide brings B in. SlideLeft enters from x = 1280,
    // so going back must send B out to 1280 again and not on to -1280.
    const std::pair<const char*, Vec2> cases[] = {{"SlideLeft", {1280, 0}},
                                                  {"SlideRight", {-1280, 0}},
                                                  {"SlideUp", {0, -720}},
                                                  {"SlideDown", {0, 720}}};
    for (const auto& [slide, whereItCameFrom] : cases) {
        PagesHarness game({.manager = fmt::format(R"(, "defaultTransitionType": "{}")", slide)});
        game.GoTo("B");
        PageEvents::RequestNavigateBack();
        game.Finish();
        EXPECT_EQ(game.Position("B"), whereItCameFrom) << slide;
        // Going back takes an entry off the history and does not store the page it leaves.
        EXPECT_FALSE(game.Manager().CanNavigateBack());
    }
}

TEST(PageManager, ForgetsTheOldestPagesBeyondTheHistoryLimit) {
    // Starting on A, the visits to B, C, A and B leave the history A, B, C, A. Walking back reads
    // it from the end, "ACBA". A limit of 2 keeps the newest two, C and A, which gives "AC"; 0 and
    // -1 keep nothing.
    for (const auto& [limit, wayBack] : {std::pair{10, "ACBA"}, {2, "AC"}, {0, ""}, {-1, ""}}) {
        PagesHarness game({.manager = fmt::format(R"(, "maxNavigationHistorySize": {})", limit)});
        for (const char* page : {"B", "C", "A", "B"}) game.GoTo(page, Instant);
        std::string visited;
        while (game.Manager().CanNavigateBack()) {
            game.GoBack();
            visited += game.Current();
        }
        EXPECT_EQ(visited, wayBack);
    }
}

TEST(PageManager, GoesHomeFromAnEmptyHistoryAndRemembersWhereFrom) {
    PagesHarness game({.manager = R"(, "homePage": "C")"});
    // With nothing to go back to, the manager goes home to C and this time stores A, so the next
    // step back returns there.
    game.GoBack();
    EXPECT_EQ(game.Current(), "C");
    game.GoBack();
    EXPECT_EQ(game.Current(), "A");

    // With an empty history, a home that is already current and a missing home both leave the page
    // as it is, without a log line.
    for (const PageRef& home : {PageRef(game.PageAt("A")), PageRef()}) {
        game.Manager().SetHomePage(home);
        game.GoBack();
        EXPECT_EQ(game.Current(), "A");
    }
    EXPECT_EQ(game.log.Count("Ledrin"), 0);
}

TEST(PageManager, TreatsDestroyedPagesAsMissing) {
    PagesHarness game;
    game.Object("C").Destroy();  // Never active, so it does not unregister itself.
    game.GoTo("B");
    game.Object("A").Destroy();
    game.Step();
    EXPECT_THAT(game.Manager().GetAllPages(), ElementsAre(PageRef(game.PageAt("B"))));
    // The history still names A, which is gone. The manager reports the error and stays on B.
    game.GoBack();
    EXPECT_EQ(game.Current(), "B");

    game.Object("B").Destroy();
    game.Step();
    EXPECT_EQ(game.Current(), "None");
    World::Create("D", game.Object("Canvas")).Add<Page>().NavigateTo();
    game.Finish();
    EXPECT_TRUE(game.PageAt("D").IsActive());
    // There was no current page when D opened, so nothing was stored to return to.
    EXPECT_FALSE(game.Manager().CanNavigateBack());
    EXPECT_THAT(game.Errors(), ElementsAre("Ledrin: Previous page not found!"));
}

TEST(PageManager, ANavigationWhosePageIsDestroyedEndsAndTheNextOneGoes) {
    for (const char* tweenSystem : {"BuiltIn", "PackageTween"}) {
        // With a delay of 0.2 the page is destroyed while the navigation still waits; with 0 the
        // animation has already started.
        for (const char* delay : {"0", "0.2"}) {
            for (const TransitionType type : {Fade, SlideLeft, Scale}) {
                for (const char* destroyed : {"A", "B"}) {
                    SCOPED_TRACE(fmt::format("{} with a delay of {}, {} destroyed by {}", NameOf(type), delay,
                                             destroyed, tweenSystem));
                    PagesHarness game(
                        {.settings = fmt::format(R"("delay": {})", delay), .tweenSystem = tweenSystem});
                    game.Manager().NavigateToPage(game.PageAt("B"), type);
                    game.Step();
                    game.Object(destroyed).Destroy();
                    // Finish fails after 5 seconds, so a completion that never arrives because its
                    // target is gone shows up here.
                    game.Finish();
                    game.GoTo("C");
                    EXPECT_EQ(game.Current(), "C");
                    EXPECT_TRUE(game.PageAt("C").IsActive());
                    EXPECT_THAT(game.Errors(), IsEmpty());
                }
            }
        }
    }
}

TEST(PageManager, MayBeDestroyedInMidTransition) {
    for (const char* tweenSystem : {"BuiltIn", "PackageTween"}) {
        PagesHarness game({.settings = R"("delay": 0.1)", .tweenSystem = tweenSystem});
        game.PageAt("B").NavigateToWithTransition(Scale);
        game.Manager().Destroy();
        // From here on the harness's Manager must not be called, as it dereferences the instance
        // that has just been destroyed.
        game.RunFor(0.5f);
        EXPECT_FALSE(PageManager::Instance());
        // A page entering by Scale grows from small to full size, so B must not be left at its
        // starting size.
        EXPECT_EQ(game.Scale("B"), 1.0f);
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

TEST(PageManager, WorksBeforeItsCreation) {
    PagesHarness game;
    // The manager's object starts inactive, so A finds no registry when it tries to register.
    game.LoadObjects(R"([{"name": "Manager", "active": false, "components": {"PageManager": {}}},
                         {"name": "A", "components": {"Page": {}}},
                         {"name": "B", "active": false, "components": {"Page": {}}}])");
    EXPECT_EQ(game.log.Count("Ledrin: Cannot register page 'A' - PageRegistry not initialized yet."), 1);
    EXPECT_THAT(game.Manager().GetAllPages(), IsEmpty());

    game.Manager().SetCurrentPageImmediate(game.PageAt("A"));
    game.Manager().NavigateToPage(game.PageAt("B"), SlideLeft);
    // Both calls above were made on the inactive manager; once it is active, the slide has to
    // complete and both pages have to be registered.
    game.Object("Manager").SetActive(true);
    game.RunFor(0.4f);
    EXPECT_FALSE(game.PageAt("A").IsActive());
    EXPECT_EQ(game.Position("B"), Vec2(0, 0));
    EXPECT_THAT(game.Manager().GetAllPages(), SizeIs(2));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(PageManager, ADuplicateDestroysItself) {
    PagesHarness game({.objects = R"(, {"name": "Second", "components": {"PageManager": {}}})"});
    EXPECT_THAT(game.Warnings(),
                ElementsAre("Multiple instances of Ledrin.Core.PageManager found. Destroying duplicate."));
    EXPECT_THAT(World::FindAll<PageManager>(), SizeIs(1));
    // The first manager survives, and the later one removes itself.
    EXPECT_EQ(game.Manager().Object().name, "Manager");
}

}  // namespace
}  // namespace Ledrin::Core
