/*
 * Slides pages by tweening their anchored position. The entering page starts one slide distance
 * back against the direction and moves to 0, while the leaving page goes from where it is to one
 * distance ahead. Both halves share the direction and distance held here, so SetSlideDirection has
 * to be called before they start.
 */
#include "ledrin/transitions/slide_page_transition.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "ledrin/transitions/page_flags.h"

namespace Ledrin::Transitions {

using namespace Core;
using namespace Engine;

void SlidePageTransition::SetSlideDirection(TransitionType transitionType) {
    switch (transitionType) {
        case TransitionType::SlideRight: slideDirection = {1.0f, 0.0f}; break;
        case TransitionType::SlideUp: slideDirection = {0.0f, 1.0f}; break;
        case TransitionType::SlideDown: slideDirection = {0.0f, -1.0f}; break;
        default: slideDirection = {-1.0f, 0.0f};
    }
}

void SlidePageTransition::TransitionIn(RectRef page, Callback onComplete) {
    page->Object().SetActive(true);
    UpdateSlideDistance(page->Object());
    // For SlideRight on a canvas 1080 wide, the direction (1, 0) puts the entering page at (-1080,
    // 0), and the leaving page ends at (1080, 0).
    page->anchoredPosition = -slideDirection * slideDistance;
    ApplyPageFlags(page->Object().GetOrAdd<OpacityGroup>(), true, *currentSettings);
    AnimateAfterDelay(page, onComplete, [=, this](const ITransitionSettings& settings) {
        tweenSystem->AnimatePosition(page, Vec2(0.0f), settings.Duration(), settings.EaseType(),
                                     settings.EasingCurve(), onComplete);
    });
}

void SlidePageTransition::TransitionOut(RectRef page, Callback onComplete) {
    UpdateSlideDistance(page->Object());
    // Worked out now and captured by value, so a change of direction or distance during the delay
    // does not move this page's goal.
    const Vec2 end = slideDirection * slideDistance;
    AnimateAfterDelay(page, onComplete, [=, this](const ITransitionSettings& settings) {
        tweenSystem->AnimatePosition(page, end, settings.Duration(), settings.EaseType(),
                                     settings.EasingCurve(), onComplete);
    });
}

void SlidePageTransition::UpdateSlideDistance(const SceneObject& page) {
    if (!page.GetInParents<Canvas>()) return;
    // A direction lies along one axis only: a nonzero x calls for the canvas width, otherwise the
    // height is used.
    slideDistance = slideDirection.x != 0.0f ? Canvas::Size().x : Canvas::Size().y;
}

}  // namespace Ledrin::Transitions
