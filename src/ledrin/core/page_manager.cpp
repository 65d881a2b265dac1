/*
 * Drives navigation between pages and ties the registry, history, configuration and transition
 * manager together. Creation builds these four; the first frame finds the scene's pages and may
 * show the first one. A forward navigation records the page being left and then, like a backward
 * one, goes through PerformTransition, which changes the current page at once and leaves
 * OnPageChanged to OnTransitionComplete. The static navigate-back event leads to the same
 * NavigateBack as a direct call.
 */
#include "ledrin/core/page_manager.h"

#include <utility>

#include "ledrin/core/configuration/page_manager_configuration.h"
#include "ledrin/core/navigation/navigation_manager.h"
#include "ledrin/core/pages/page_events.h"
#include "ledrin/core/pages/page_registry.h"
#include "ledrin/core/transitions/page_transition_manager.h"

namespace Ledrin::Core {

using namespace Engine;

void PageManager::Describe(Type<PageManager>& type) {
    type.Menu("Ledrin/Page Manager");
    type.Heading("Configuration");
    type.Field("homePage", &PageManager::homePage);
    type.Field("firstPage", &PageManager::firstPage);
    type.Field("defaultTransitionType", &PageManager::defaultTransitionType);
    type.Field("navigateToFirstPageOnStart", &PageManager::navigateToFirstPageOnStart);
    type.Heading("Transition Settings");
    type.Field("transitionSettingsManager", &PageManager::transitionSettingsManager);
    type.Heading("Navigation");
    type.Field("maxNavigationHistorySize", &PageManager::maxNavigationHistorySize);
    type.Heading("Debugging");
    type.Field("debugMode", &PageManager::debugMode);
    type.Callable("NavigateBack", &PageManager::NavigateBack);
    type.Callable("ClearNavigationHistory", &PageManager::ClearNavigationHistory);
    type.Callable("Initialize", &PageManager::Initialize);
}

void PageManager::OnCreated() {
    StaticReference::OnCreated();
    InitializeDependencies();
    PageEvents::OnNavigateBack().Subscribe(this, &PageManager::OnNavigateBack);
}

void PageManager::OnFirstFrame() {
    pageRegistry->DiscoverPages();
    if (configuration->NavigateToFirstPageOnStart()) Initialize();
}

void PageManager::OnDestroyed() {
    StaticReference::OnDestroyed();
    // The event is static and outlives this object, so the subscription has to be taken back.
    PageEvents::OnNavigateBack().Unsubscribe(this);
}

void PageManager::InitializeDependencies() {
    configuration = std::make_unique<PageManagerConfiguration>(
        homePage, firstPage, defaultTransitionType, navigateToFirstPageOnStart, maxNavigationHistorySize);
    pageRegistry = std::make_unique<PageRegistry>(debugMode);
    navigationManager = std::make_unique<NavigationManager>(maxNavigationHistorySize, debugMode);
    if (debugMode && transitionSettingsManager.IsBlank())
        Log::Warning(
            "Ledrin: TransitionSettingsManager is null. Transitions will use runtime fallback settings.");
    transitionManager =
        std::make_shared<PageTransitionManager>(transitionSettingsManager, Object(), debugMode);
    // Passes the transition manager's own state changes on through the event that
    // PerformTransition and OnTransitionComplete also raise, hence the doubled notifications.
    transitionManager->OnTransitionStateChanged.Subscribe(
        this, [this](bool isTransitioning) { OnTransitionStateChanged.Raise(isTransitioning); });
}

void PageManager::EnsureDependencies() {
    // InitializeDependencies builds all four objects anew, so the history starts empty.
    if (!navigationManager || !transitionManager) InitializeDependencies();
}

void PageManager::Initialize() {
    EnsureDependencies();
    if (const PageRef page = configuration->FirstPage()) SetCurrentPageImmediate(page);
}

TransitionType PageManager::DefaultTransitionType() const {
    // Before the configuration exists the answer is Fade, whatever the field holds.
    return configuration ? configuration->DefaultTransitionType() : TransitionType::Fade;
}

void PageManager::SetDefaultTransitionType(TransitionType transitionType) {
    if (configuration) configuration->SetDefaultTransitionType(transitionType);
}

void PageManager::NavigateToPage(PageRef targetPage, TransitionType transitionType) {
    if (!targetPage) return Log::Error("Ledrin: Target page is null!");
    EnsureDependencies();
    if (IsTransitioning()) return Log::Warning("Ledrin: Navigation blocked - transition in progress");
    if (targetPage == _currentPage) return Log::Info("Ledrin: Already on page '{}'", PageName(targetPage));

    // Resolved before the history sees it, so that the way back can be reversed: if the default is
    // SlideLeft, the entry stores SlideRight. Default itself has no opposite.
    if (transitionType == TransitionType::Default) transitionType = DefaultTransitionType();
    navigationManager->AddToHistory(_currentPage, transitionType);
    PerformTransition(targetPage, transitionType);
}

void PageManager::NavigateBack() {
    EnsureDependencies();
    if (IsTransitioning()) return;
    if (CanNavigateBack()) return NavigateToPreviousPage();
    const PageRef home = configuration->HomePage();
    // This is a forward navigation, so it records the page being left. Going back from B with an
    // empty history leads to home A and stores B; the next call returns to B if it is still
    // registered.
    if (home && home != _currentPage) NavigateToPage(home, TransitionType::Default);
}

void PageManager::NavigateToPreviousPage() {
    // The entry is off the history from here on. If its page has been destroyed or unregistered,
    // the current page stays and the next call tries an older entry.
    const std::optional<NavigationState> previous = navigationManager->GetPreviousState();
    if (!previous) return Log::Error("Ledrin: Could not get previous navigation state!");
    if (!HasPage(previous->Page)) return Log::Error("Ledrin: Previous page not found!");
    // Skips NavigateToPage on purpose: recording the page being left would make repeated back
    // calls swing between two pages. The stored type is already the reversed one.
    PerformTransition(previous->Page, previous->TransitionType);
}

void PageManager::PerformTransition(PageRef toPage, TransitionType transitionType) {
    OnTransitionStateChanged.Raise(true);
    // Set before the transition starts, so code that runs during it already sees the target as
    // current.
    const PageRef fromPage = std::exchange(_currentPage, toPage);
    // The pages are captured by value because the callback may run after this method has returned.
    // The Ref to the manager is tested first, in case the manager is gone by then.
    transitionManager->PerformTransition(fromPage, toPage, transitionType, [=, self = Ref(this)] {
        if (self) self->OnTransitionComplete(fromPage, toPage);
    });
    PageEvents::NotifyPageTransition(PageName(fromPage), PageName(toPage));
}

void PageManager::OnTransitionComplete(PageRef fromPage, PageRef toPage) {
    OnTransitionStateChanged.Raise(false);
    OnPageChanged.Raise(fromPage, toPage);
    OnNavigationStackChanged.Raise(toPage);
    if (debugMode) Log::Info("Ledrin: Transition complete. Current page: '{}'", PageName(toPage));
}

void PageManager::SetCurrentPageImmediate(PageRef page) {
    EnsureDependencies();
    const PageRef fromPage = std::exchange(_currentPage, page);
    // The empty callback is allowed; nothing waits for the end, since OnPageChanged is raised
    // right below.
    transitionManager->PerformInstantTransition(fromPage, page, {});
    OnPageChanged.Raise(fromPage, page);
    if (debugMode) Log::Info("Ledrin: Set current page to '{}' immediately", PageName(page));
}

void PageManager::SetHomePage(PageRef page) {
    EnsureDependencies();
    // Changes the configuration's copy, which NavigateBack reads; the homePage field keeps its
    // value.
    configuration->SetHomePage(page);
    if (debugMode) Log::Info("Ledrin: Home page set to '{}'", page ? PageName(page) : "");
}

void PageManager::ClearNavigationHistory() {
    EnsureDependencies();
    navigationManager->ClearHistory();
    OnNavigationStackChanged.Raise(_currentPage);
}

void PageManager::RegisterPage(PageRef page) {
    // A page turned away here is still found if it is in the scene when DiscoverPages runs on the
    // first frame.
    if (pageRegistry) return pageRegistry->RegisterPage(page);
    Log::Warning(
        "Ledrin: Cannot register page '{}' - PageRegistry not initialized yet. "
        "This may happen when pages are created before the page manager.",
        PageName(page));
}

void PageManager::UnregisterPage(PageRef page) {
    if (pageRegistry) pageRegistry->UnregisterPage(page);
}

std::vector<PageRef> PageManager::GetAllPages() const {
    return pageRegistry ? pageRegistry->GetAllPages() : std::vector<PageRef>();
}

}  // namespace Ledrin::Core
