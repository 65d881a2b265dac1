#pragma once

#include "engine/scene/component.h"
#include "ledrin/core/pages/i_page.h"

namespace Ledrin::Utilities {

/// Logs the page manager's changes.
class LedrinDebugger final : public Engine::Component {
public:
    static void Describe(Engine::Type<LedrinDebugger>& type);

    bool logPageChanges = true;  ///< Off at the first frame, it silences the history lines too.
    bool logNavigationHistory = false;

private:
    void OnFirstFrame() override;
    void LogPageChange(Core::PageRef fromPage, Core::PageRef toPage);
    void LogNavigationStackChange(Core::PageRef currentPage);
};

}  // namespace Ledrin::Utilities
