/*
 * Resolves a key's name to a Control at each query and asks Input for its state, so a changed name
 * takes effect at the next call.
 */
#include "game/vehicle/input/key_lookup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"

using namespace Engine;

namespace Corvane {

bool KeyLookup::IsHeld(const std::string& name) {
    const std::optional<Control> key = ConvertKeyCodeToKey(name);
    return key && Input::IsHeld(*key);
}

bool KeyLookup::WasPressed(const std::string& name) {
    const std::optional<Control> key = ConvertKeyCodeToKey(name);
    return key && Input::WasPressed(*key);
}

std::optional<Control> KeyLookup::ConvertKeyCodeToKey(const std::string& name) {
    const std::optional<Control> key = EnumNamed<Control>(name);
    // A linear search will do, since the list grows only by names that failed to resolve.
    if (!key && std::ranges::find(reported, name) == reported.end()) {
        reported.push_back(name);
        Log::Error("{}: there is no key named '{}'", user.DebugName(), name);
    }
    return key;
}

}  // namespace Corvane
