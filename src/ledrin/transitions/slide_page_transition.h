#pragma once

#include "ledrin/core/transitions/transition_type.h"
#include "ledrin/transitions/base_page_transition.h"

namespace Ledrin::Transitions {

/// Moves both pages the same way by one screen. The leaving page stays out there until it next enters.
class SlidePageTransition final : public BasePageTransition {
public:
    using BasePageTransition::BasePageTransition;

    /// Any kind that is not a slide goes left.
    void SetSlideDirection(Core::TransitionType transitionType);

    void TransitionIn(Core::RectRef page, Core::Callback onComplete) override;
    void TransitionOut(Core::RectRef page, Core::Callback onComplete) override;

private:
    void UpdateSlideDistance(const Engine::SceneObject& page);

    Engine::Vec2 slideDirection{-1.0f, 0.0f};
    float slideDistance = 1000.0f;  ///< Canvas units; the last one serves for a page on no canvas.
};

}  // namespace Ledrin::Transitions
