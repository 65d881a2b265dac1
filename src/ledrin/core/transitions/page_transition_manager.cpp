/*
 * Runs a page change from the first notice to the last. PerformTransition raises the state, warns
 * both pages, and hands their rectangles to a transition from the factory together with a
 * completion. When the transition calls that back, OnTransitionCompleteInternal settles
 * visibility, lowers the state, tells the pages and then calls the caller. The instant path skips
 * all of this and only runs the Instant transition.
 */
#include "ledrin/core/transitions/page_transition_manager.h"

#include "engine/core/log.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "ledrin/core/configuration/runtime_transition_settings.h"
#include "ledrin/core/pages/page_events.h"
#include "ledrin/integrations/tween_system_factory.h"
#include "ledrin/transitions/page_flags.h"

namespace Ledrin::Core {

using namespace Engine;

namespace {

// Empty for a missing page as well as for a page without a rectangle, so callers need one test for
// both.
RectRef RectOf(PageRef page) {
    return page ? page->PageRect() : nullptr;
}

}  // namespace

PageTransitionManager::PageTransitionManager(Ref<TransitionSettingsManager> transitionSettingsManager,
                                             SceneObject& parent, bool debugMode)
    : transitionSettingsManager(transitionSettingsManager),
      debugMode(debugMode),
      fallbackSettings(std::make_shared<RuntimeTransitionSettings>()) {
    transitionFactory.Initialize(Integrations::TweenSystemFactory::CreateTweenSystem(parent));
}

void PageTransitionManager::PerformTransition(PageRef fromPage, PageRef toPage, TransitionType transitionType,
                                              Callback onComplete) {
    // Holds copies of the pages and the callback, and a shared pointer to this manager, since it
    // may run many frames after the call has returned.
    const Callback completion = [=, self = shared_from_this()] {
        self->OnTransitionCompleteInternal(fromPage, toPage, onComplete, transitionType);
    };

    _isTransitioning = true;
    OnTransitionStateChanged.Raise(true);
    if (fromPage) fromPage->OnPageWillDisappear();
    if (toPage) toPage->OnPageWillAppear();

    IPageTransition& transition =
        transitionFactory.GetTransition(transitionType, SettingsFor(transitionType));
    // Without a rectangle to show, nothing is animated: the change completes here, and the page
    // being left is hidden by the completion. With only the new page, it is brought in alone.
    if (!RectOf(toPage)) {
        completion();
    } else if (!RectOf(fromPage)) {
        transition.TransitionIn(RectOf(toPage), completion);
    } else {
        transition.TransitionBetween(RectOf(fromPage), RectOf(toPage), completion);
    }

    // A change that completed inside the call has already notified its pages and its caller by
    // now.
    PageEvents::NotifyPageTransition(PageName(fromPage), PageName(toPage));
    if (debugMode) {
        Log::Info("Ledrin: Transitioning from '{}' to '{}' with {}", PageName(fromPage), PageName(toPage),
                  NameOf(transitionType));
    }
}

void PageTransitionManager::PerformInstantTransition(PageRef fromPage, PageRef toPage, Callback onComplete) {
    const auto self = shared_from_this();  // Showing a page may create the page manager, which replaces us.
    // The transition gets an empty callback; onComplete is called below, after it has returned.
    transitionFactory.GetTransition(TransitionType::Instant, SettingsFor(TransitionType::Instant))
        .TransitionBetween(RectOf(fromPage), RectOf(toPage), {});
    if (debugMode) Log::Info("Ledrin: Set current page to '{}' immediately", PageName(toPage));
    Invoke(onComplete);
}

SettingsRef PageTransitionManager::SettingsFor(TransitionType transitionType) const {
    return transitionSettingsManager ? transitionSettingsManager->GetTransitionSettings(transitionType)
                                     : fallbackSettings;
}

void PageTransitionManager::OnTransitionCompleteInternal(PageRef fromPage, PageRef toPage,
                                                         const Callback& onComplete,
                                                         TransitionType transitionType) {
    // Looked up again rather than kept from the start, so the settings in force at the end decide
    // what becomes of the pages. If the settings manager has gone meanwhile, the fallback serves.
    const SettingsRef settings = SettingsFor(transitionType);
    ManagePageVisibility(RectOf(fromPage), false, *settings);
    ManagePageVisibility(RectOf(toPage), true, *settings);

    // Lowered before anyone is told, so a listener, a page or the caller's callback that asks
    // IsTransitioning gets false and may start the next change.
    _isTransitioning = false;
    OnTransitionStateChanged.Raise(false);
    if (fromPage) fromPage->OnPageDidDisappear();
    if (toPage) toPage->OnPageDidAppear();
    if (debugMode) Log::Info("Ledrin: Transition complete. Current page: '{}'", PageName(toPage));
    Invoke(onComplete);
}

void PageTransitionManager::ManagePageVisibility(RectRef page, bool shouldBeVisible,
                                                 const ITransitionSettings& settings) {
    if (!page) return;
    if (settings.ManagePageActivity()) page->Object().SetActive(shouldBeVisible);
    // Applied whether or not the settings let the page be switched on and off. A page without an
    // opacity group is given one.
    Transitions::ApplyPageFlags(page->Object().GetOrAdd<OpacityGroup>(), shouldBeVisible, settings);
}

}  // namespace Ledrin::Core
