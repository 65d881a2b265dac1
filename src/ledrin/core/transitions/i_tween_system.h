#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ledrin/core/callback.h"
#include "ledrin/core/transitions/ease_type.h"

namespace Engine {
class LayoutRect;
class OpacityGroup;
class SceneObject;
}  // namespace Engine

namespace Ledrin::Core {

/// What the transitions animate through. Times are seconds, and an empty curve is no curve.
///
/// A tween first stops those already running on its target, without their callbacks, and starts from
/// the value it finds. A missing target starts nothing and never calls back; one destroyed while its
/// tween runs ends the tween with its callback, so that a transition of a page that has gone still ends.
class ITweenSystem {
public:
    virtual ~ITweenSystem() = default;

    virtual void AnimateAlpha(Engine::Ref<Engine::OpacityGroup> target, float end, float duration,
                              EaseType easeType, const Engine::Curve& customCurve, Callback onComplete) = 0;
    virtual void AnimatePosition(Engine::Ref<Engine::LayoutRect> target, Engine::Vec2 end, float duration,
                                 EaseType easeType, const Engine::Curve& customCurve,
                                 Callback onComplete) = 0;
    virtual void AnimateScale(Engine::Ref<Engine::LayoutRect> target, Engine::Vec3 end, float duration,
                              EaseType easeType, const Engine::Curve& customCurve, Callback onComplete) = 0;
    virtual void KillAllTweens(Engine::Ref<Engine::SceneObject> target) = 0;
    virtual void Delay(float delay, Callback onComplete) = 0;
};

}  // namespace Ledrin::Core
