#pragma once

#include "engine/core/ref.h"
#include "ledrin/core/callback.h"
#include "ledrin/core/configuration/i_transition_settings.h"

namespace Engine {
class LayoutRect;
}

namespace Ledrin::Core {

using RectRef = Engine::Ref<Engine::LayoutRect>;

/// One way of bringing a page onto the screen and taking it off. Each operation calls back once.
class IPageTransition {
public:
    virtual ~IPageTransition() = default;

    virtual void Initialize(SettingsRef settings) = 0;
    virtual void TransitionIn(RectRef page, Callback onComplete) = 0;
    virtual void TransitionOut(RectRef page, Callback onComplete) = 0;
    /// Calls back when both pages are done.
    virtual void TransitionBetween(RectRef fromPage, RectRef toPage, Callback onComplete) = 0;
};

}  // namespace Ledrin::Core
