#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "ledrin/core/transitions/i_tween_system.h"

namespace Ledrin::Integrations {

/// The framework's own tween engine. It runs on game time and allows one tween to an object.
///
/// It never overshoots: a tween ends as soon as its curve reaches 1, which cuts EaseOutBack and
/// EaseInOutBack short.
class BuiltinTweenSystem final : public Engine::Component, public Core::ITweenSystem {
public:
    void AnimateAlpha(Engine::Ref<Engine::OpacityGroup> target, float end, float duration,
                      Core::EaseType easeType, const Engine::Curve& customCurve,
                      Core::Callback onComplete) override;
    void AnimatePosition(Engine::Ref<Engine::LayoutRect> target, Engine::Vec2 end, float duration,
                         Core::EaseType easeType, const Engine::Curve& customCurve,
                         Core::Callback onComplete) override;
    void AnimateScale(Engine::Ref<Engine::LayoutRect> target, Engine::Vec3 end, float duration,
                      Core::EaseType easeType, const Engine::Curve& customCurve,
                      Core::Callback onComplete) override;
    void KillAllTweens(Engine::Ref<Engine::SceneObject> target) override;
    void Delay(float delay, Core::Callback onComplete) override;

private:
    /// Takes the eased progress; true means that the job is finished.
    using StepFunction = std::function<bool(float)>;

    struct TweenJob {
        Engine::Ref<Engine::SceneObject> target;
        double startTime;
        float duration;
        Engine::Curve curve;  ///< Empty for a delay.
        Core::Callback onComplete;
        StepFunction updateFunction;
    };

    void OnFrame() override;
    void Start(Engine::SceneObject& target, float duration, Engine::Curve curve, Core::Callback onComplete,
               StepFunction step);
    void Step(const std::shared_ptr<TweenJob>& job);

    std::vector<std::shared_ptr<TweenJob>> activeTweens;  ///< Oldest first.
};

}  // namespace Ledrin::Integrations
