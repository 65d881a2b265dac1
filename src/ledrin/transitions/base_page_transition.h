#pragma once

#include <functional>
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

    /// Starts a tween with the settings of the moment it starts.
    using Animate = std::function<void(const Core::ITransitionSettings& settings)>;

    /// After the settings' delay, runs `animate`; a page that has gone by then completes at once, since
    /// the tween engine never calls back for a missing target.
    template <class Page>
    void AnimateAfterDelay(Engine::Ref<Page> page, Core::Callback onComplete, Animate animate) {
        const auto start = [=, this] {
            if (page) {
                animate(*currentSettings);
            } else {
                Core::Invoke(onComplete);
            }
        };
        InvokeWithDelay(start, currentSettings->Delay());
    }

    Engine::Ref<Core::ITweenSystem> tweenSystem;
    Core::SettingsRef currentSettings;
};

}  // namespace Ledrin::Transitions
