#pragma once

#include "ledrin/transitions/base_page_transition.h"

namespace Ledrin::Transitions {

/// Sets the final state, and calls back, inside the call. The page may be missing.
class InstantPageTransition final : public BasePageTransition {
public:
    void TransitionIn(Core::RectRef page, Core::Callback onComplete) override;
    void TransitionOut(Core::RectRef page, Core::Callback onComplete) override;
};

}  // namespace Ledrin::Transitions
