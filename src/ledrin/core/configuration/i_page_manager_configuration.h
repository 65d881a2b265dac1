/*
 * Lets the page manager read its settings and change some of them through one interface. The home
 * page, first page and default transition have setters; the start-up flag and the history limit
 * can only be read.
 */
#pragma once

#include "ledrin/core/pages/i_page.h"
#include "ledrin/core/transitions/transition_type.h"

namespace Ledrin::Core {

/// The page manager's settings while the scene runs.
class IPageManagerConfiguration {
public:
    virtual ~IPageManagerConfiguration() = default;

    virtual PageRef HomePage() const = 0;
    virtual PageRef FirstPage() const = 0;
    virtual TransitionType DefaultTransitionType() const = 0;
    virtual void SetDefaultTransitionType(TransitionType transitionType) = 0;
    virtual bool NavigateToFirstPageOnStart() const = 0;
    virtual int MaxNavigationHistorySize() const = 0;
    virtual void SetHomePage(PageRef page) = 0;
    virtual void SetFirstPage(PageRef page) = 0;
};

}  // namespace Ledrin::Core
