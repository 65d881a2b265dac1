#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/control.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Reads the keys that a component's fields name. An unknown name is reported once and is never down.
class KeyLookup {
public:
    explicit KeyLookup(const Engine::Component& user) : user(user) {}

    bool IsHeld(const std::string& name);
    bool WasPressed(const std::string& name);

private:
    std::optional<Engine::Control> ConvertKeyCodeToKey(const std::string& name);

    const Engine::Component& user;
    std::vector<std::string> reported;
};

}  // namespace Corvane
