#pragma once

#include "engine/scene/wired_event.h"
#include "ledrin/core/page_manager.h"

namespace Ledrin::Utilities {

/// Makes the button on its object navigate back.
class BackNavigationButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<BackNavigationButton>& type);

    Engine::WiredEvent onBackNavigation;  ///< At every click, whether or not a navigation follows.

private:
    void OnCreated() override;
    void OnFirstFrame() override { _pageManager = Core::PageManager::Instance(); }
    void NavigateBack();

    Engine::Ref<Core::PageManager> _pageManager;
};

}  // namespace Ledrin::Utilities
