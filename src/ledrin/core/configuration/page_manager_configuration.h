/*
 * Holds the page manager's settings as plain values, filled in by the constructor and read back
 * through the interface. The setters change this copy alone, so whatever supplied the
 * constructor's arguments keeps its old values.
 */
#pragma once

#include "ledrin/core/configuration/i_page_manager_configuration.h"
#include "ledrin/core/pages/page.h"

namespace Ledrin::Core {

class PageManagerConfiguration final : public IPageManagerConfiguration {
public:
    // The parameters have the members' names: in each initializer the name outside the parentheses
    // is the member, the one inside the parameter.
    PageManagerConfiguration(Engine::Ref<Page> homePage, Engine::Ref<Page> firstPage,
                             TransitionType defaultTransitionType, bool navigateToFirstPageOnStart,
                             int maxNavigationHistorySize)
        : homePage(homePage),
          firstPage(firstPage),
          defaultTransitionType(defaultTransitionType),
          navigateToFirstPageOnStart(navigateToFirstPageOnStart),
          maxNavigationHistorySize(maxNavigationHistorySize) {}

    PageRef HomePage() const override { return homePage; }
    PageRef FirstPage() const override { return firstPage; }
    TransitionType DefaultTransitionType() const override { return defaultTransitionType; }
    void SetDefaultTransitionType(TransitionType type) override { defaultTransitionType = type; }
    bool NavigateToFirstPageOnStart() const override { return navigateToFirstPageOnStart; }
    int MaxNavigationHistorySize() const override { return maxNavigationHistorySize; }

    // Anything but a Page component clears the setting.
    void SetHomePage(PageRef page) override { homePage = page.As<Page>(); }
    void SetFirstPage(PageRef page) override { firstPage = page.As<Page>(); }

private:
    // Held as Page, not IPage, which is why the setters convert. Either may be empty, so callers
    // test the result before they use it.
    Engine::Ref<Page> homePage;
    Engine::Ref<Page> firstPage;
    TransitionType defaultTransitionType;
    bool navigateToFirstPageOnStart;
    int maxNavigationHistorySize;
};

}  // namespace Ledrin::Core
