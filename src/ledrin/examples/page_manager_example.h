#pragma once

#include "ledrin/core/pages/page.h"

namespace Ledrin::Examples {

/// Shows the page manager's operations, for buttons to call, and logs each of its events.
class PageManagerExample final : public Engine::Component {
public:
    static void Describe(Engine::Type<PageManagerExample>& type);

    Engine::Ref<Core::Page> targetPage;
    Engine::Ref<Core::Page> anotherPage;
    Core::TransitionType transitionType = Core::TransitionType::Fade;

    void NavigateToTargetPageWithTransition();
    void NavigateBackToPreviousPage();
    /// Fades to the target page, and two seconds later slides down to the other.
    void NavigateBetweenPages();
    void SetPageImmediately();
    void ChangeDefaultTransition(Core::TransitionType newTransitionType);
    void ClearNavigationHistory();
    void CheckTransitionState();
    void ListAllPages();
    void CheckIfPageIsRegistered(Engine::Ref<Core::Page> page);

    void OnNavigateForwardButtonClicked() { NavigateToTargetPageWithTransition(); }
    void OnNavigateBackButtonClicked() { NavigateBackToPreviousPage(); }
    void OnClearHistoryButtonClicked() { ClearNavigationHistory(); }

private:
    void OnFirstFrame() override;
    void NavigateToSecondPage();

    /// A wired call cannot pass a reference, so a scene gives the page's name.
    void CheckIfNamedPageIsRegistered(const std::string& name);
};

}  // namespace Ledrin::Examples
