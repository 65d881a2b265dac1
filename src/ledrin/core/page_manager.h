#pragma once

#include <memory>
#include <vector>

#include "ledrin/core/configuration/i_page_manager_configuration.h"
#include "ledrin/core/configuration/transition_settings_manager.h"
#include "ledrin/core/i_page_manager.h"
#include "ledrin/core/navigation/i_navigation_manager.h"
#include "ledrin/core/pages/i_page_registry.h"
#include "ledrin/core/pages/page.h"
#include "ledrin/core/static_reference.h"
#include "ledrin/core/transitions/i_page_transition_manager.h"

namespace Ledrin::Core {

/// The framework's entry point, one to a scene: reach it as PageManager::Instance().
/// It hides only the page that it leaves, so a scene starts with the other pages inactive.
class PageManager : public StaticReference<PageManager>, public IPageManager {
public:
    static void Describe(Engine::Type<PageManager>& type);

    // Copied at creation, but for the settings record, which stays live.
    Engine::Ref<Page> homePage;
    Engine::Ref<Page> firstPage;
    TransitionType defaultTransitionType = TransitionType::Fade;
    bool navigateToFirstPageOnStart = true;
    TransitionSettingsManager transitionSettingsManager;
    int maxNavigationHistorySize = 10;
    bool debugMode = false;

    /// Raised twice with true as a navigation starts, and twice with false as it ends.
    Engine::Event<bool> OnTransitionStateChanged;

    PageRef CurrentPage() const override { return _currentPage; }
    bool CanNavigateBack() const override {
        return navigationManager && navigationManager->CanNavigateBack();
    }
    bool IsTransitioning() const { return transitionManager && transitionManager->IsTransitioning(); }
    TransitionType DefaultTransitionType() const;
    void SetDefaultTransitionType(TransitionType transitionType);

    void NavigateToPage(Engine::Ref<Page> targetPage) { NavigateToPage(targetPage, TransitionType::Default); }
    void NavigateToPage(PageRef targetPage, TransitionType transitionType) override;
    void NavigateBack() override;

    /// No animation, no history and no page notifications: only OnPageChanged is raised.
    void SetCurrentPageImmediate(PageRef page);
    void SetHomePage(PageRef page) override;
    void ClearNavigationHistory() override;

    void RegisterPage(PageRef page);
    void UnregisterPage(PageRef page);
    std::vector<PageRef> GetAllPages() const;
    bool HasPage(PageRef page) const { return pageRegistry && pageRegistry->HasPage(page); }

    /// Shows the first page, if one is set, at once.
    void Initialize();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void InitializeDependencies();
    /// For calls that come before the creation step.
    void EnsureDependencies();
    void NavigateToPreviousPage();
    void PerformTransition(PageRef toPage, TransitionType transitionType);
    void OnTransitionComplete(PageRef fromPage, PageRef toPage);
    void OnNavigateBack() { NavigateBack(); }

    std::unique_ptr<IPageRegistry> pageRegistry;
    std::shared_ptr<IPageTransitionManager> transitionManager;
    std::unique_ptr<INavigationManager> navigationManager;
    std::unique_ptr<IPageManagerConfiguration> configuration;
    PageRef _currentPage;
};

}  // namespace Ledrin::Core
