#pragma once

#include "engine/scene/routines/routine.h"
#include "engine/scene/wired_event.h"
#include "ledrin/core/callback.h"
#include "ledrin/core/pages/page.h"

namespace Ledrin::Utilities {

/// Turns page changes into events that designers can wire. The "will" events come when the change has
/// completed, the "did" events 0.1 s of game time later. Those need an active object, so a reactor for
/// a page's disappearance belongs outside that page.
class PageEventReactor final : public Engine::Component {
public:
    static void Describe(Engine::Type<PageEventReactor>& type);

    Engine::Ref<Core::Page> targetPage;
    bool reactToAllPages = false;
    Engine::WiredEvent onPageWillAppear;
    Engine::WiredEvent onPageDidAppear;
    Engine::WiredEvent onPageWillDisappear;
    Engine::WiredEvent onPageDidDisappear;

private:
    void OnFirstFrame() override;
    void OnPageChanged(Core::PageRef fromPage, Core::PageRef toPage);
    bool IsWatching(Core::PageRef page) const;
    void RaisePair(const Engine::WiredEvent& will, const Engine::WiredEvent& did);
    Engine::Routine DelayedInvoke(Core::Callback callback, float delay);
};

}  // namespace Ledrin::Utilities
