/*
 * Tweens the entering page's opacity from 0 to 1, while the leaving page has no tween and only
 * waits before it reports its end.
 */
#include "ledrin/transitions/fade_page_transition.h"

#include "engine/ui/layout_rect.h"
#include "ledrin/transitions/page_flags.h"

namespace Ledrin::Transitions {

using namespace Core;
using namespace Engine;

void FadePageTransition::TransitionIn(RectRef page, Callback onComplete) {
    OpacityGroup& group = ExpectOpacityGroup(page->Object());
    page->Object().SetActive(true);
    page->anchoredPosition = Vec2(0.0f);
    ApplyPageFlags(group, true, *currentSettings);
    // Comes after ApplyPageFlags, which sets the opacity to 1 where the settings manage alpha; the
    // other way round, the page would show in full during the delay.
    group.opacity = 0.0f;
    const Ref<OpacityGroup> fading = group;
    AnimateAfterDelay(fading, onComplete, [=, this](const ITransitionSettings& settings) {
        tweenSystem->AnimateAlpha(fading, 1.0f, settings.Duration(), settings.EaseType(),
                                  settings.EasingCurve(), onComplete);
    });
}

void FadePageTransition::TransitionOut(RectRef page, Callback onComplete) {
    const auto finish = [this, group = page->Object().Get<OpacityGroup>(), onComplete] {
        if (currentSettings->ManagePageActivity() && group) group->opacity = 1.0f;
        Invoke(onComplete);
    };
    // The wait covers both parts of the entering page's fade: a delay of 0.2 and a duration of 0.3
    // seconds call finish after 0.5.
    InvokeWithDelay(finish, currentSettings->Delay() + currentSettings->Duration());
}

}  // namespace Ledrin::Transitions
