/*
 * A click raises the start event, registers a listener for page changes and then asks the page
 * manager to navigate. The listener stays in `_waitingClicks` until the target is reached, which
 * removes it and raises the completion event.
 */
#include "ledrin/utilities/page_navigation_button.h"

#include "engine/ui/controls/button.h"
#include "ledrin/core/page_manager.h"

namespace Ledrin::Utilities {

using namespace Core;
using namespace Engine;

void PageNavigationButton::Describe(Type<PageNavigationButton>& type) {
    type.Menu("Ledrin/Utilities/Page Navigation Button");
    // `OnCreated` uses the button without a null check, and relies on this.
    type.Needs<Button>();
    type.Field("targetPage", &PageNavigationButton::targetPage);
    type.Field("transitionType", &PageNavigationButton::transitionType);
    type.Heading("Events");
    type.Field("onNavigationStart", &PageNavigationButton::onNavigationStart);
    type.Field("onNavigationComplete", &PageNavigationButton::onNavigationComplete);
    type.Callable("NavigateToPage", &PageNavigationButton::NavigateToPage);
    type.Callable("SetTransitionType", &PageNavigationButton::SetTransitionType);
}

void PageNavigationButton::OnCreated() {
    Object().Get<Button>()->onClick.Subscribe(this, &PageNavigationButton::NavigateToPage);
}

void PageNavigationButton::NavigateToPage() {
    if (!targetPage) return Log::Warning("Target page is not set on {}", Object().name);
    onNavigationStart.Raise();

    const Ref<PageManager> manager = PageManager::Instance();
    if (!manager) return;
    const auto click = _waitingClicks.emplace(_waitingClicks.end());
    // Subscribed before the navigation starts, so that a change announced within that call is
    // heard too. A list keeps the node's address and `click` valid while other clicks come and go.
    manager->OnPageChanged.Subscribe(
        &*click, [this, click](PageRef, PageRef toPage) { OnPageChangeComplete(click, toPage); });
    manager->NavigateToPage(targetPage, transitionType);
}

void PageNavigationButton::OnPageChangeComplete(Clicks::iterator click, PageRef toPage) {
    if (!toPage || toPage != PageRef(targetPage)) return;
    _waitingClicks.erase(click);
    onNavigationComplete.Raise();
}

}  // namespace Ledrin::Utilities
