#pragma once

#include <utility>

#include "ledrin/core/transitions/i_page_transition.h"
#include "ledrin/core/transitions/i_tween_system.h"

namespace Ledrin::Transitions {

/// What the kinds of transition share. One must be initialised before use and outlive its animations.
class BasePageTransition : public Core::IPageTransition {
public:
    explicit BasePageTransition(Engine::Ref<Core::ITweenSystem> tweenSystem = {})
        : tweenSystem(tweenSystem) {}

    void Initialize(Core::SettingsRef settings) override { currentSettings = std::move(settings); }
    void TransitionBetween(Core::RectRef fromPage, Core::RectRef toPage, Core::Callback onComplete) override;

protected:
    /// A delay of 0 seconds or less runs the action inside the call.
    void InvokeWithDelay(Core::Callback action, float delay);

    /// After the settings' delay, starts one of the tween engine's animations with the settings of that
    /// moment.
    template <class Animation, class Target, class Value>
    void AnimateAfterDelay(Animation animation, Target target, Value end, Core::Callback onComplete) {
        const auto start = [=, this] {
            const Core::ITransitionSettings& settings = *currentSettings;
            (*tweenSystem.*animation)(target, end, settings.Duration(), settings.EaseType(),
                                      settings.EasingCurve(), onComplete);
        };
        InvokeWithDelay(start, currentSettings->Delay());
    }

    Engine::Ref<Core::ITweenSystem> tweenSystem;
    Core::SettingsRef currentSettings;
};

}  // namespace Ledrin::Transitions
