/*
 * Joins a button's click to the page manager: it subscribes on creation and looks up the manager
 * at the first frame.
 */
#include "ledrin/utilities/back_navigation_button.h"

#include "engine/ui/controls/button.h"

namespace Ledrin::Utilities {

using namespace Engine;

void BackNavigationButton::Describe(Type<BackNavigationButton>& type) {
    type.Menu("Ledrin/Utilities/Back Navigation Button");
    type.Needs<Button>();
    type.Field("onBackNavigation", &BackNavigationButton::onBackNavigation);
}

void BackNavigationButton::OnCreated() {
    Object().Get<Button>()->onClick.Subscribe(this, &BackNavigationButton::NavigateBack);
}

void BackNavigationButton::NavigateBack() {
    // Raised first, so listeners run before the manager is asked to go back, and even if there is
    // no manager.
    onBackNavigation.Raise();
    if (_pageManager) _pageManager->NavigateBack();
}

}  // namespace Ledrin::Utilities
