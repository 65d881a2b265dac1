/*
 * Turns each animation request into one of the engine's tweens. The three Animate methods share a
 * path: they leave at once on a missing target, stop the tween that would compete with the new
 * one, start that one and pass it to Configure, which sets easing and completion. Delay has a path
 * of its own, with no easing.
 */
#include "ledrin/integrations/package_tween_system.h"

#include "engine/tween/object_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_tweens.h"

namespace Ledrin::Integrations {

using namespace Core;
using namespace Engine;

// Kinds without a case here, Custom among them, come out as Linear; for Custom, Configure then
// puts the caller's curve over it.
Ease PackageTweenSystem::MapToPackageTweenEase(EaseType easeType) {
    using enum EaseType;
    switch (easeType) {
        case EaseInQuad: return Ease::InQuad;
        case EaseOutQuad: return Ease::OutQuad;
        case EaseInOutQuad: return Ease::InOutQuad;
        case EaseInCubic: return Ease::InCubic;
        case EaseOutCubic: return Ease::OutCubic;
        case EaseInOutCubic: return Ease::InOutCubic;
        case EaseInSine: return Ease::InSine;
        case EaseOutSine: return Ease::OutSine;
        case EaseInOutSine: return Ease::InOutSine;
        case EaseInBack: return Ease::InBack;
        case EaseOutBack: return Ease::OutBack;
        case EaseInOutBack: return Ease::InOutBack;
        case EaseInBounce: return Ease::InBounce;
        case EaseOutBounce: return Ease::OutBounce;
        case EaseInOutBounce: return Ease::InOutBounce;
        default: return Ease::Linear;
    }
}

void PackageTweenSystem::AnimateAlpha(Ref<OpacityGroup> target, float end, float duration, EaseType easeType,
                                      const Curve& customCurve, Callback onComplete) {
    // A missing target returns without calling onComplete, so a caller that waits for the end has
    // to check the target itself, as AnimateAfterDelay does.
    if (!target) return;
    // The kill names the group and not its object, which leaves position and scale tweens running.
    Tweens::Kill(*target);
    Configure(TweenOpacity(*target, end, duration), easeType, customCurve, std::move(onComplete));
}

void PackageTweenSystem::AnimatePosition(Ref<LayoutRect> target, Vec2 end, float duration, EaseType easeType,
                                         const Curve& customCurve, Callback onComplete) {
    if (!target) return;
    KillAllTweens(target->Object());
    Configure(TweenAnchoredPosition(*target, end, duration), easeType, customCurve, std::move(onComplete));
}

void PackageTweenSystem::AnimateScale(Ref<LayoutRect> target, Vec3 end, float duration, EaseType easeType,
                                      const Curve& customCurve, Callback onComplete) {
    if (!target) return;
    KillAllTweens(target->Object());
    Configure(TweenScale(target->Object(), end, duration), easeType, customCurve, std::move(onComplete));
}

void PackageTweenSystem::KillAllTweens(Ref<SceneObject> target) {
    if (target) Tweens::Kill(*target);
}

void PackageTweenSystem::Delay(float delay, Callback onComplete) {
    // The interval is started on this component, since a delay comes with no page to tie it to.
    Tween::Interval(*this, delay).OnRealTime().OnComplete(this, std::move(onComplete));
}

void PackageTweenSystem::Configure(Tween tween, EaseType easeType, const Curve& customCurve,
                                   Callback onComplete) {
    // A page destroyed in mid-transition must still let its transition end.
    tween.WithEase(MapToPackageTweenEase(easeType))
        .CompletesWithoutTarget()
        .OnComplete(this, std::move(onComplete));
    // Has to follow the first WithEase, which has just set Linear for Custom; the curve replaces
    // it.
    if (easeType == EaseType::Custom) tween.WithEase(customCurve);
}

}  // namespace Ledrin::Integrations
