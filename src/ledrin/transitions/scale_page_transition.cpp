/*
 * Tweens the scale of a page's object between 0 and 1. The entering page is prepared at once and
 * grows after the delay; the leaving page shrinks after the same delay and then runs a closing
 * step before it reports its end.
 */
#include "ledrin/transitions/scale_page_transition.h"

#include "engine/ui/layout_rect.h"
#include "ledrin/transitions/page_flags.h"

namespace Ledrin::Transitions {

using namespace Core;
using namespace Engine;

void ScalePageTransition::TransitionIn(RectRef page, Callback onComplete) {
    page->Object().SetActive(true);
    page->anchoredPosition = Vec2(0.0f);
    // Set ahead of the delay, or the page would show at its old size until the tween starts.
    page->Object().SetLocalScale(startScale);
    ApplyPageFlags(page->Object().GetOrAdd<OpacityGroup>(), true, *currentSettings);
    AnimateAfterDelay(page, onComplete, [=, this](const ITransitionSettings& settings) {
        tweenSystem->AnimateScale(page, endScale, settings.Duration(), settings.EaseType(),
                                  settings.EasingCurve(), onComplete);
    });
}

void ScalePageTransition::TransitionOut(RectRef page, Callback onComplete) {
    // Serves both as the tween's callback and as the end for a page that has gone before the tween
    // starts, hence the check of page.
    const Callback finish = [this, page, onComplete] {
        // A page that stays active has only its scale to hide it.
        if (currentSettings->ManagePageActivity() && page) page->Object().SetLocalScale(endScale);
        Invoke(onComplete);
    };
    AnimateAfterDelay(page, finish, [=, this](const ITransitionSettings& settings) {
        tweenSystem->AnimateScale(page, startScale, settings.Duration(), settings.EaseType(),
                                  settings.EasingCurve(), finish);
    });
}

}  // namespace Ledrin::Transitions
