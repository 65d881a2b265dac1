#pragma once

#include <deque>

#include "ledrin/core/navigation/i_navigation_manager.h"

namespace Ledrin::Core {

/// A history that drops its oldest entries beyond a limit; with a limit of 0 or less it keeps none.
class NavigationManager final : public INavigationManager {
public:
    NavigationManager(int maxHistorySize, bool debugMode)
        : maxNavigationHistorySize(maxHistorySize), debugMode(debugMode) {}

    bool CanNavigateBack() const override { return !navigationHistory.empty(); }
    void AddToHistory(PageRef page, TransitionType transitionType) override;
    std::optional<NavigationState> GetPreviousState() override;
    void ClearHistory() override;
    std::vector<NavigationState> GetHistory() const override;

private:
    static TransitionType GetOppositeTransition(TransitionType transitionType);

    std::deque<NavigationState> navigationHistory;  ///< Newest first.
    int maxNavigationHistorySize;
    bool debugMode;
};

}  // namespace Ledrin::Core
