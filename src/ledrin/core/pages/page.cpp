/*
 * Connects a UI panel to the page manager: it registers itself on its first frame or at its first
 * navigation, whichever comes first, and takes itself out when destroyed. The rect and opacity
 * group are cached.
 */
#include "ledrin/core/pages/page.h"

#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "ledrin/core/page_manager.h"

namespace Ledrin::Core {

using namespace Engine;

void Page::Describe(Type<Page>& type) {
    type.Menu("Ledrin/Page");
    type.Needs<LayoutRect>();
    type.Needs<Engine::OpacityGroup>();
    type.Callable("NavigateTo", &Page::NavigateTo);
    type.Callable("NavigateToWithTransition", &Page::NavigateToWithTransition);
}

Ref<LayoutRect> Page::PageRect() const {
    // Also looked up here, since a caller may ask before OnCreated has filled the cache.
    if (!_pageRect) _pageRect = Object().Get<LayoutRect>();
    return _pageRect;
}

Ref<OpacityGroup> Page::OpacityGroup() const {
    if (!_opacityGroup) _opacityGroup = Object().Get<Engine::OpacityGroup>();
    return _opacityGroup;
}

bool Page::IsActive() const {
    return Object().IsActiveInScene() && OpacityGroup()->opacity > 0.0f;
}

void Page::NavigateToWithTransition(TransitionType transition) {
    // Comes first because going back to a page later requires it to be in the registry.
    EnsureRegistered();
    if (const auto manager = PageManager::Instance()) manager->NavigateToPage(this, transition);
}

void Page::OnCreated() {
    _pageRect = Object().Get<LayoutRect>();
    _opacityGroup = Object().Get<Engine::OpacityGroup>();
}

void Page::OnDestroyed() {
    if (!_isRegistered || !PageManager::Instance()) return;
    PageManager::Instance()->UnregisterPage(this);
    _isRegistered = false;
}

void Page::EnsureRegistered() {
    // Without a manager the flag stays false, so a later call tries again.
    if (_isRegistered || !PageManager::Instance()) return;
    PageManager::Instance()->RegisterPage(this);
    _isRegistered = true;
}

}  // namespace Ledrin::Core
