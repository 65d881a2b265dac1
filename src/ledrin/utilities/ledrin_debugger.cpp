/*
 * Writes the page manager's events to the log. It subscribes at the first frame, and each handler
 * then turns an event into one line.
 */
#include "ledrin/utilities/ledrin_debugger.h"

#include "ledrin/core/page_manager.h"

namespace Ledrin::Utilities {

using namespace Core;
using namespace Engine;

void LedrinDebugger::Describe(Type<LedrinDebugger>& type) {
    type.Field("logPageChanges", &LedrinDebugger::logPageChanges);
    type.Field("logNavigationHistory", &LedrinDebugger::logNavigationHistory);
}

void LedrinDebugger::OnFirstFrame() {
    const Ref<PageManager> manager = PageManager::Instance();
    // Checked only here: if logPageChanges is off at this point, the navigation lines are missing
    // too, whatever logNavigationHistory says.
    if (!manager || !logPageChanges) return;
    manager->OnPageChanged.Subscribe(this, &LedrinDebugger::LogPageChange);
    manager->OnNavigationStackChanged.Subscribe(this, &LedrinDebugger::LogNavigationStackChange);
}

void LedrinDebugger::LogPageChange(PageRef fromPage, PageRef toPage) {
    Log::Info("[Ledrin] Page changed: '{}' → '{}'", PageName(fromPage), PageName(toPage));
}

void LedrinDebugger::LogNavigationStackChange(PageRef currentPage) {
    // Read at each event, so unlike logPageChanges it can be switched during play.
    if (!logNavigationHistory) return;
    // The event brings only the page, so the manager is looked up again; without one the line says
    // False.
    const Ref<PageManager> manager = PageManager::Instance();
    Log::Info("[Ledrin] Navigation stack updated. Current: '{}', Can go back: {}", PageName(currentPage),
              manager && manager->CanNavigateBack() ? "True" : "False");
}

}  // namespace Ledrin::Utilities
