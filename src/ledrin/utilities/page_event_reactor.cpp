/*
 * Listens to the page manager from the first frame on, and turns one change into two pairs of
 * events: the appearing pair for the page arrived at, then the disappearing pair for the page
 * left. The first event of a pair is raised at once, the second from a routine that waits in game
 * time.
 */
#include "ledrin/utilities/page_event_reactor.h"

#include "ledrin/core/page_manager.h"

namespace Ledrin::Utilities {

using namespace Core;
using namespace Engine;

namespace {

constexpr float DidDelay = 0.1f;

}  // namespace

void PageEventReactor::Describe(Type<PageEventReactor>& type) {
    type.Field("targetPage", &PageEventReactor::targetPage);
    type.Field("reactToAllPages", &PageEventReactor::reactToAllPages);
    type.Heading("Events");
    type.Field("onPageWillAppear", &PageEventReactor::onPageWillAppear);
    type.Field("onPageDidAppear", &PageEventReactor::onPageDidAppear);
    type.Field("onPageWillDisappear", &PageEventReactor::onPageWillDisappear);
    type.Field("onPageDidDisappear", &PageEventReactor::onPageDidDisappear);
}

void PageEventReactor::OnFirstFrame() {
    if (const auto manager = PageManager::Instance())
        manager->OnPageChanged.Subscribe(this, &PageEventReactor::OnPageChanged);
}

void PageEventReactor::OnPageChanged(PageRef fromPage, PageRef toPage) {
    if (IsWatching(toPage)) RaisePair(onPageWillAppear, onPageDidAppear);
    if (IsWatching(fromPage)) RaisePair(onPageWillDisappear, onPageDidDisappear);
}

bool PageEventReactor::IsWatching(PageRef page) const {
    // A change with no page on one side raises nothing for that side, even with `reactToAllPages`
    // set.
    return page && (reactToAllPages || page == PageRef(targetPage));
}

void PageEventReactor::RaisePair(const WiredEvent& will, const WiredEvent& did) {
    will.Raise();
    // The lambda outlives this call and holds `did` by reference, so `did` must be a member of
    // this component, not a local.
    if (Object().IsActiveInScene()) StartRoutine(DelayedInvoke([&did] { did.Raise(); }, DidDelay));
}

Routine PageEventReactor::DelayedInvoke(Callback callback, float delay) {
    co_await GameSeconds(delay);
    Invoke(callback);
}

}  // namespace Ledrin::Utilities
