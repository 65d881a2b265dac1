#pragma once

#include "ledrin/transitions/base_page_transition.h"

namespace Ledrin::Transitions {

/// Grows the entering page from nothing while the leaving one shrinks away.
class ScalePageTransition final : public BasePageTransition {
public:
    using BasePageTransition::BasePageTransition;

    void TransitionIn(Core::RectRef page, Core::Callback onComplete) override;
    void TransitionOut(Core::RectRef page, Core::Callback onComplete) override;

private:
    static constexpr Engine::Vec3 startScale{0, 0, 0};
    static constexpr Engine::Vec3 endScale{1, 1, 1};
};

}  // namespace Ledrin::Transitions
