#include "ledrin/transitions/scale_page_transition.h"

#include "engine/ui/layout_rect.h"
#include "ledrin/transitions/page_flags.h"

namespace Ledrin::Transitions {

using namespace Core;
using namespace Engine;

void ScalePageTransition::TransitionIn(RectRef page, Callback onComplete) {
    page->Object().SetActive(true);
    page->anchoredPosition = Vec2(0.0f);
    page->Object().SetLocalScale(startScale);
    ApplyPageFlags(page->Object().GetOrAdd<OpacityGroup>(), true, *currentSettings);
    AnimateAfterDelay(&ITweenSystem::AnimateScale, page, endScale, std::move(onComplete));
}

void ScalePageTransition::TransitionOut(RectRef page, Callback onComplete) {
    AnimateAfterDelay(&ITweenSystem::AnimateScale, page, startScale, [this, page, onComplete] {
        // A page that stays active has only its scale to hide it.
        if (currentSettings->ManagePageActivity() && page) page->Object().SetLocalScale(endScale);
        Invoke(onComplete);
    });
}

}  // namespace Ledrin::Transitions
