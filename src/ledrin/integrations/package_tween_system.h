#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ledrin/core/transitions/i_tween_system.h"

namespace Ledrin::Integrations {

/// Hands the requests to the engine's tweens. Animations run on game time, but delays on real time.
/// An object's opacity tween is apart from its position and scale tweens, which stop each other.
class PackageTweenSystem final : public Engine::Component, public Core::ITweenSystem {
public:
    static Engine::Ease MapToPackageTweenEase(Core::EaseType easeType);

    void AnimateAlpha(Engine::Ref<Engine::OpacityGroup> target, float end, float duration,
                      Core::EaseType easeType, const Engine::Curve& customCurve,
                      Core::Callback onComplete) override;
    void AnimatePosition(Engine::Ref<Engine::LayoutRect> target, Engine::Vec2 end, float duration,
                         Core::EaseType easeType, const Engine::Curve& customCurve,
                         Core::Callback onComplete) override;
    void AnimateScale(Engine::Ref<Engine::LayoutRect> target, Engine::Vec3 end, float duration,
                      Core::EaseType easeType, const Engine::Curve& customCurve,
                      Core::Callback onComplete) override;

    /// Leaves opacity tweens running.
    void KillAllTweens(Engine::Ref<Engine::SceneObject> target) override;
    void Delay(float delay, Core::Callback onComplete) override;

private:
    void Configure(Engine::Tween tween, Core::EaseType easeType, const Engine::Curve& customCurve,
                   Core::Callback onComplete);
};

}  // namespace Ledrin::Integrations
