#pragma once

#include <utility>

#include "ledrin/core/configuration/stored_transition_settings.h"

namespace Ledrin::Core {

/// Stands in where no settings asset is assigned.
class RuntimeTransitionSettings final : public StoredTransitionSettings {
public:
    void SetEasingCurve(Engine::Curve curve) { easingCurve = std::move(curve); }
};

}  // namespace Ledrin::Core
