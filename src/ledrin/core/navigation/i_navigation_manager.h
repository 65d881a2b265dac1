#pragma once

#include <optional>
#include <vector>

#include "ledrin/core/navigation/navigation_state.h"

namespace Ledrin::Core {

/// The back history.
class INavigationManager {
public:
    virtual ~INavigationManager() = default;

    virtual bool CanNavigateBack() const = 0;
    /// `transitionType` is how `page` was left. A slide is stored reversed, for the way back.
    virtual void AddToHistory(PageRef page, TransitionType transitionType) = 0;
    /// Takes the newest entry off.
    virtual std::optional<NavigationState> GetPreviousState() = 0;
    virtual void ClearHistory() = 0;
    /// Newest first.
    virtual std::vector<NavigationState> GetHistory() const = 0;
};

}  // namespace Ledrin::Core
