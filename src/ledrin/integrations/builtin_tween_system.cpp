/*
 * Animates opacity, position and scale without an outside tween library. Each Animate method
 * captures the target's present value in a step function and passes it to Start, which replaces
 * the object's running jobs with a new one. OnFrame then advances the jobs in the list, and Step
 * removes a finished job and calls its callback. Delays are jobs in the same list that change
 * nothing.
 */
#include "ledrin/integrations/builtin_tween_system.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "ledrin/integrations/builtin_curves.h"

namespace Ledrin::Integrations {

using namespace Core;
using namespace Engine;

namespace {

Curve CurveFor(EaseType easeType, const Curve& customCurve) {
    // A custom curve counts only with EaseType::Custom; with another ease it is ignored. Custom
    // with an empty curve falls through to BuiltinCurve, which gives a straight line.
    return easeType == EaseType::Custom && !customCurve.IsEmpty() ? customCurve : BuiltinCurve(easeType);
}

/// A step function that hands `set` the value between `start` and `end` for as long as `target` exists.
template <class Target, class Value, class Set>
auto Blending(Ref<Target> target, Value start, Value end, Set set) {
    return [=](float progress) {
        if (target) set(*target, Blend(start, end, progress));
        // True asks Step to end the job, which happens once the target has gone.
        return !target;
    };
}

}  // namespace

void BuiltinTweenSystem::AnimateAlpha(Ref<OpacityGroup> target, float end, float duration, EaseType easeType,
                                      const Curve& customCurve, Callback onComplete) {
    if (!target) return;
    const auto set = [](OpacityGroup& group, float opacity) { group.opacity = opacity; };
    Start(target->Object(), duration, CurveFor(easeType, customCurve), std::move(onComplete),
          Blending(target, target->opacity, end, set));
}

void BuiltinTweenSystem::AnimatePosition(Ref<LayoutRect> target, Vec2 end, float duration, EaseType easeType,
                                         const Curve& customCurve, Callback onComplete) {
    if (!target) return;
    const auto set = [](LayoutRect& rect, Vec2 position) { rect.anchoredPosition = position; };
    Start(target->Object(), duration, CurveFor(easeType, customCurve), std::move(onComplete),
          Blending(target, target->anchoredPosition, end, set));
}

void BuiltinTweenSystem::AnimateScale(Ref<LayoutRect> target, Vec3 end, float duration, EaseType easeType,
                                      const Curve& customCurve, Callback onComplete) {
    if (!target) return;
    const auto set = [](LayoutRect& rect, Vec3 scale) { rect.Object().SetLocalScale(scale); };
    Start(target->Object(), duration, CurveFor(easeType, customCurve), std::move(onComplete),
          Blending(target, target->Object().LocalScale(), end, set));
}

void BuiltinTweenSystem::KillAllTweens(Ref<SceneObject> target) {
    // Jobs are matched by object and not by property, so a new scale tween also stops a fade on
    // the same object. The callbacks of the stopped jobs are dropped with them.
    std::erase_if(activeTweens, [&](const auto& job) { return job->target == target; });
}

void BuiltinTweenSystem::Delay(float delay, Callback onComplete) {
    // Nothing to wait for, so the callback runs inside this call and not on a later frame.
    if (delay <= 0.0f) {
        Invoke(onComplete);
        return;
    }
    // Booked on this component's own object. The curve is empty, so progress stays linear: one
    // second into a delay of 2 it is 0.5, and the job ends at 1.
    activeTweens.push_back(std::make_shared<TweenJob>(Object(), Time::Now(), delay, Curve(),
                                                      std::move(onComplete), [](float) { return false; }));
}

void BuiltinTweenSystem::Start(SceneObject& target, float duration, Curve curve, Callback onComplete,
                               StepFunction step) {
    // Must come before the new job is added, or it would remove that one as well.
    KillAllTweens(target);
    activeTweens.push_back(std::make_shared<TweenJob>(target, Time::Now(), duration, std::move(curve),
                                                      std::move(onComplete), std::move(step)));
}

void BuiltinTweenSystem::OnFrame() {
    // Over a copy, since callbacks add and remove jobs. A job whose object has gone ends with its
    // callback, as its step function finds the target gone: a transition waits on it.
    const std::vector newestFirst(activeTweens.rbegin(), activeTweens.rend());
    for (const auto& job : newestFirst) {
        // A callback earlier in this pass may have stopped this job, and then it must not move its
        // target again. Jobs added during the pass wait for the next frame.
        if (std::ranges::find(activeTweens, job) != activeTweens.end()) Step(job);
    }
}

void BuiltinTweenSystem::Step(const std::shared_ptr<TweenJob>& job) {
    const auto elapsed = static_cast<float>(Time::Now() - job->startTime);
    // A duration of zero counts as finished, which avoids the division and puts the target on its
    // end value at the first step.
    const float progress = job->duration > 0.0f ? Clamp01(elapsed / job->duration) : 1.0f;

    // The curve has no say once the time is up: one that stops short of 1 would never end the job.
    const float eased = job->curve.IsEmpty() || progress == 1.0f ? progress : job->curve.Evaluate(progress);
    const bool isFinished = job->updateFunction(eased) || eased >= 1.0f;
    if (!isFinished) return;
    // Removed before the callback, which may start new tweens or stop others and must not find
    // this job still listed. The copy in OnFrame keeps the job alive until the callback returns.
    std::erase(activeTweens, job);
    Invoke(job->onComplete);
}

}  // namespace Ledrin::Integrations
