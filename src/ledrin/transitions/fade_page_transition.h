#pragma once

#include "ledrin/transitions/base_page_transition.h"

namespace Ledrin::Transitions {

/// Fades the entering page in while the leaving one stays as it is. That shows only where the entering
/// page is drawn on top: see ManageSiblingOrder.
class FadePageTransition final : public BasePageTransition {
public:
    using BasePageTransition::BasePageTransition;

    void TransitionIn(Core::RectRef page, Core::Callback onComplete) override;
    void TransitionOut(Core::RectRef page, Core::Callback onComplete) override;
};

}  // namespace Ledrin::Transitions
