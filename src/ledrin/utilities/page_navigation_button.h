#pragma once

#include <list>

#include "engine/scene/wired_event.h"
#include "ledrin/core/pages/page.h"

namespace Ledrin::Utilities {

/// Makes the button on its object navigate to one page.
class PageNavigationButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<PageNavigationButton>& type);

    Engine::Ref<Core::Page> targetPage;
    Core::TransitionType transitionType = Core::TransitionType::Default;
    Engine::WiredEvent onNavigationStart;

    /// Once for each click, when the target is next reached: also for a click that was refused.
    Engine::WiredEvent onNavigationComplete;

    void NavigateToPage();
    void SetTargetPage(Engine::Ref<Core::Page> page) { targetPage = page; }
    void SetTransitionType(Core::TransitionType transition) { transitionType = transition; }

private:
    /// Each owns one completion listener, so that they leave one by one, and all go with the button.
    using Clicks = std::list<Engine::Tracked>;

    void OnCreated() override;
    void OnPageChangeComplete(Clicks::iterator click, Core::PageRef toPage);

    Clicks _waitingClicks;
};

}  // namespace Ledrin::Utilities
