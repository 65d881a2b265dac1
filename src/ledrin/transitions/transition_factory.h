#pragma once

#include <optional>

#include "ledrin/transitions/fade_page_transition.h"
#include "ledrin/transitions/instant_page_transition.h"
#include "ledrin/transitions/scale_page_transition.h"
#include "ledrin/transitions/slide_page_transition.h"

namespace Ledrin::Transitions {

/// Makes each kind of transition once, when it is first asked for.
class TransitionFactory {
public:
    void Initialize(Engine::Ref<Core::ITweenSystem> system) { tweenSystem = system; }

    /// A kind with no animation of its own fades. Without `settings` the object keeps those it had.
    Core::IPageTransition& GetTransition(Core::TransitionType transitionType, Core::SettingsRef settings);

    FadePageTransition& GetOrCreateFadeTransition();
    SlidePageTransition& GetOrCreateSlideTransition(Core::TransitionType transitionType);
    ScalePageTransition& GetOrCreateScaleTransition();
    InstantPageTransition& GetOrCreateInstantTransition();

private:
    Core::IPageTransition& GetOrCreateTransition(Core::TransitionType transitionType);

    Engine::Ref<Core::ITweenSystem> tweenSystem;
    std::optional<FadePageTransition> _fadeTransition;
    std::optional<SlidePageTransition> _slideTransition;
    std::optional<ScalePageTransition> _scaleTransition;
    std::optional<InstantPageTransition> _instantTransition;
};

}  // namespace Ledrin::Transitions
