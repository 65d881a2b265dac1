#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Ledrin {

/// Holds the preference key of a device simulator's set-up. Does nothing while the game runs.
class SimulatorDeviceSetup final : public Engine::Component {
public:
    static constexpr std::string_view PREF_KEY = "Ledrin_SimulatorSetup_NeverShowAgain";
};

}  // namespace Ledrin
