/*
 * Keeps the back history as a deque with the newest entry in front: entries are added and taken
 * there, and dropped at the back when the limit is passed.
 */
#include "ledrin/core/navigation/navigation_manager.h"

#include "engine/core/log.h"

namespace Ledrin::Core {

using namespace Engine;

void NavigationManager::AddToHistory(PageRef page, TransitionType transitionType) {
    // Leaving no page, as on the very first navigation, records nothing.
    if (!page) return;
    navigationHistory.push_front({page, GetOppositeTransition(transitionType)});
    // With a limit of 10, the eleventh entry pushes out the oldest. The signed size keeps the
    // comparison right for a negative limit.
    if (std::ssize(navigationHistory) > maxNavigationHistorySize) navigationHistory.pop_back();
}

std::optional<NavigationState> NavigationManager::GetPreviousState() {
    if (navigationHistory.empty()) return std::nullopt;
    // A copy, because pop_front destroys the element.
    const NavigationState newest = navigationHistory.front();
    navigationHistory.pop_front();
    return newest;
}

void NavigationManager::ClearHistory() {
    navigationHistory.clear();
    if (debugMode) Log::Info("Ledrin: Navigation history cleared");
}

std::vector<NavigationState> NavigationManager::GetHistory() const {
    return {navigationHistory.begin(), navigationHistory.end()};
}

TransitionType NavigationManager::GetOppositeTransition(TransitionType transitionType) {
    using enum TransitionType;
    switch (transitionType) {
        case SlideLeft: return SlideRight;
        case SlideRight: return SlideLeft;
        case SlideUp: return SlideDown;
        case SlideDown: return SlideUp;
        // Kinds without a direction are their own way back.
        default: return transitionType;
    }
}

}  // namespace Ledrin::Core
