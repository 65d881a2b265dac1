/*
 * Demonstrates the page manager from a scene component. On the first frame it subscribes loggers
 * to the manager's events and logs the current page; after that, its methods are called one at a
 * time, each passing a single request on to the manager. The manager is fetched anew for each
 * request, and without one the request does nothing beyond its own checks and timers.
 */
#include "ledrin/examples/page_manager_example.h"

#include <algorithm>

#include "ledrin/core/page_manager.h"

namespace Ledrin::Examples {

using namespace Core;
using namespace Engine;

namespace {

// In seconds, counted from the call of NavigateBetweenPages and not from the end of its fade.
constexpr float SecondPageDelay = 2.0f;

void LogPageChange(PageRef fromPage, PageRef toPage) {
    Log::Info("PageManagerExample: Page changed from '{}' to '{}'", PageName(fromPage), PageName(toPage));
}

void LogStackChange(PageRef currentPage) {
    Log::Info("PageManagerExample: Navigation stack changed. Current page: '{}'", PageName(currentPage));
}

void LogTransitionState(bool isTransitioning) {
    Log::Info("PageManagerExample: Page transition {}.", isTransitioning ? "started" : "completed");
}

}  // namespace

// The fields and calls are listed under text names. Those names are separate from the C++ ones, so
// renaming a member here does not rename its entry.
void PageManagerExample::Describe(Type<PageManagerExample>& type) {
    using Self = PageManagerExample;
    type.Heading("Page References");
    type.Field("targetPage", &Self::targetPage).Tooltip("Reference to a page you want to navigate to");
    type.Field("anotherPage", &Self::anotherPage).Tooltip("Another page reference for demonstration");
    type.Heading("Transition Settings");
    type.Field("transitionType", &Self::transitionType).Tooltip("Transition type to use when navigating");
    type.Callable("NavigateToTargetPageWithTransition", &Self::NavigateToTargetPageWithTransition);
    type.Callable("NavigateBackToPreviousPage", &Self::NavigateBackToPreviousPage);
    type.Callable("NavigateBetweenPages", &Self::NavigateBetweenPages);
    type.Callable("SetPageImmediately", &Self::SetPageImmediately);
    type.Callable("ChangeDefaultTransition", &Self::ChangeDefaultTransition);
    type.Callable("ClearNavigationHistory", &Self::ClearNavigationHistory);
    type.Callable("CheckTransitionState", &Self::CheckTransitionState);
    type.Callable("ListAllPages", &Self::ListAllPages);
    // The entry with the public method's name leads to the private overload by name, as a wired
    // call can pass text but no page.
    type.Callable("CheckIfPageIsRegistered", &Self::CheckIfNamedPageIsRegistered);
    type.Callable("OnNavigateForwardButtonClicked", &Self::OnNavigateForwardButtonClicked);
    type.Callable("OnNavigateBackButtonClicked", &Self::OnNavigateBackButtonClicked);
    type.Callable("OnClearHistoryButtonClicked", &Self::OnClearHistoryButtonClicked);
}

void PageManagerExample::OnFirstFrame() {
    const Ref<PageManager> manager = PageManager::Instance();
    // Looked for only once: if there is no manager on the first frame, none of the events are
    // logged later, though the other methods still work as soon as one exists.
    if (!manager) return;
    manager->OnPageChanged.Subscribe(this, LogPageChange);
    manager->OnNavigationStackChanged.Subscribe(this, LogStackChange);
    manager->OnTransitionStateChanged.Subscribe(this, LogTransitionState);
    // Log::Info is returned only to leave early; the method itself yields nothing.
    if (!manager->CurrentPage()) return Log::Info("PageManagerExample: No current page set.");
    Log::Info("PageManagerExample: Current page is '{}'", PageName(manager->CurrentPage()));
}

void PageManagerExample::NavigateToTargetPageWithTransition() {
    // With transitionType set to Default, the manager's own default applies, which
    // ChangeDefaultTransition can alter.
    if (const auto manager = PageManager::Instance()) manager->NavigateToPage(targetPage, transitionType);
}

void PageManagerExample::NavigateBackToPreviousPage() {
    if (const auto manager = PageManager::Instance()) manager->NavigateBack();
}

void PageManagerExample::NavigateBetweenPages() {
    // Both pages are checked before the first step, so the demonstration does not stop halfway for
    // a page that was never assigned.
    if (!targetPage || !anotherPage) return Log::Warning("PageManagerExample: Page references not assigned!");
    if (const auto manager = PageManager::Instance())
        manager->NavigateToPage(targetPage, TransitionType::Fade);
    // The call returns at once, and the second step is started by the timer.
    CallLater(SecondPageDelay, [this] { NavigateToSecondPage(); });
}

void PageManagerExample::NavigateToSecondPage() {
    const Ref<PageManager> manager = PageManager::Instance();
    // Manager and page are tested again because either may have gone during the delay.
    if (manager && anotherPage) manager->NavigateToPage(anotherPage, TransitionType::SlideDown);
}

void PageManagerExample::SetPageImmediately() {
    if (!targetPage) return Log::Warning("PageManagerExample: Target page is not assigned!");
    // Takes the manager's immediate route, so transitionType plays no part here.
    if (const auto manager = PageManager::Instance()) manager->SetCurrentPageImmediate(targetPage);
}

void PageManagerExample::ChangeDefaultTransition(TransitionType newTransitionType) {
    if (const auto manager = PageManager::Instance()) {
        // The new default belongs to the manager, not to this component, whose own transitionType
        // stays as it was.
        manager->SetDefaultTransitionType(newTransitionType);
        Log::Info("PageManagerExample: Default transition changed to {}", NameOf(newTransitionType));
    }
}

void PageManagerExample::ClearNavigationHistory() {
    if (const auto manager = PageManager::Instance()) {
        manager->ClearNavigationHistory();
        Log::Info("PageManagerExample: Navigation history cleared.");
    }
}

void PageManagerExample::CheckTransitionState() {
    if (const auto manager = PageManager::Instance()) {
        // Reports the state at the moment of the call; LogTransitionState reports the changes as
        // they happen.
        Log::Info("PageManagerExample: {}", manager->IsTransitioning()
                                                ? "A page transition is currently in progress."
                                                : "No transition in progress.");
    }
}

void PageManagerExample::ListAllPages() {
    if (const auto manager = PageManager::Instance()) {
        // The heading is logged even if the manager has no pages, which tells an empty list from a
        // missing manager.
        Log::Info("PageManagerExample: All registered pages:");
        for (const PageRef& page : manager->GetAllPages()) Log::Info("  - {}", PageName(page));
    }
}

void PageManagerExample::CheckIfPageIsRegistered(Ref<Page> page) {
    if (!page) return Log::Warning("PageManagerExample: Cannot check null page!");
    if (const auto manager = PageManager::Instance()) {
        // The manager's answer is about its registry, so a page that exists in the scene can still
        // be reported as not registered.
        Log::Info("PageManagerExample: Page '{}' is {}", PageName(page),
                  manager->HasPage(page) ? "registered" : "not registered");
    }
}

void PageManagerExample::CheckIfNamedPageIsRegistered(const std::string& name) {
    // Searches the scene and not the manager's list; otherwise a page that is not registered could
    // never be found and reported as such. Inactive pages count too.
    const std::vector<Ref<Page>> pages = World::FindAll<Page>(Search::IncludeInactive);
    // PageName is applied to each page before comparing. If several pages share the name, the
    // first one found is taken.
    const auto named = std::ranges::find(pages, name, PageName);
    // An unknown name becomes a null page, which ends in the warning about a null page.
    CheckIfPageIsRegistered(named != pages.end() ? *named : nullptr);
}

}  // namespace Ledrin::Examples
