#pragma once

#include "engine/core/event.h"
#include "ledrin/core/pages/i_page.h"
#include "ledrin/core/transitions/transition_type.h"

namespace Ledrin::Core {

/// Keeps one page current at a time, and remembers the way back.
class IPageManager {
public:
    virtual ~IPageManager() = default;

    /// During a navigation it is already the target.
    virtual PageRef CurrentPage() const = 0;
    virtual bool CanNavigateBack() const = 0;

    /// A request during a transition is dropped, not queued. The page need not be registered.
    virtual void NavigateToPage(PageRef page, TransitionType transitionType) = 0;
    /// With an empty history it goes to the home page, as a forward navigation.
    virtual void NavigateBack() = 0;
    virtual void SetHomePage(PageRef page) = 0;
    virtual void ClearNavigationHistory() = 0;

    /// From which page to which: a navigation completed, or a page was set at once.
    Engine::Event<PageRef, PageRef> OnPageChanged;
    /// With the current page: a navigation completed, or the history was cleared.
    Engine::Event<PageRef> OnNavigationStackChanged;
};

}  // namespace Ledrin::Core
