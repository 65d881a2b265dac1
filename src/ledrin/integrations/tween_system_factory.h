#pragma once

#include <string_view>

#include "ledrin/core/transitions/i_tween_system.h"

namespace Ledrin::Integrations {

/// Goes by the TweenSettings asset; without one it takes the package adapter.
class TweenSystemFactory {
public:
    TweenSystemFactory() = delete;

    /// Every call adds a new component to `parent`.
    static Core::ITweenSystem& CreateTweenSystem(Engine::SceneObject& parent);

    /// Names the engine that would be created.
    static std::string_view GetAvailableTweenSystem();
};

}  // namespace Ledrin::Integrations
