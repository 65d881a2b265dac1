#pragma once

#include "engine/core/event.h"
#include "ledrin/core/callback.h"
#include "ledrin/core/pages/i_page.h"
#include "ledrin/core/transitions/transition_type.h"

namespace Ledrin::Core {

/// Carries out page changes. Either page may be missing.
class IPageTransitionManager {
public:
    virtual ~IPageTransitionManager() = default;

    /// Refusing a second change meanwhile is the caller's business.
    virtual bool IsTransitioning() const = 0;
    Engine::Event<bool> OnTransitionStateChanged;

    /// With nothing to animate it completes inside the call.
    virtual void PerformTransition(PageRef fromPage, PageRef toPage, TransitionType transitionType,
                                   Callback onComplete) = 0;

    /// Raises no event and notifies no page.
    virtual void PerformInstantTransition(PageRef fromPage, PageRef toPage, Callback onComplete) = 0;
};

}  // namespace Ledrin::Core
