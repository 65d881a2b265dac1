/*
 * Switches pages without a tween. A missing page still reports its end, so that TransitionBetween
 * gets both of the calls it counts.
 */
#include "ledrin/transitions/instant_page_transition.h"

#include "engine/ui/layout_rect.h"
#include "ledrin/transitions/page_flags.h"

namespace Ledrin::Transitions {

using namespace Core;
using namespace Engine;

void InstantPageTransition::TransitionIn(RectRef page, Callback onComplete) {
    if (page) {
        OpacityGroup& group = ExpectOpacityGroup(page->Object());
        page->anchoredPosition = Vec2(0.0f);
        page->Object().SetActive(true);
        ApplyPageFlags(group, true, *currentSettings);
    }
    Invoke(onComplete);
}

void InstantPageTransition::TransitionOut(RectRef page, Callback onComplete) {
    if (page) {
        // Unlike an entering page, a leaving one without a group is not given one: its flags are
        // skipped, but it can still be deactivated.
        if (const auto group = page->Object().Get<OpacityGroup>())
            ApplyPageFlags(*group, false, *currentSettings);
        if (currentSettings->ManagePageActivity()) page->Object().SetActive(false);
    }
    Invoke(onComplete);
}

}  // namespace Ledrin::Transitions
