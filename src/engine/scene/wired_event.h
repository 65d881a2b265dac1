#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/types/action.h"

namespace Engine {

class SceneObject;

/// One call that a designer has put on an event.
struct WiredCall {
    Ref<SceneObject> object;
    std::string call;  ///< "Component.Action", or "SetActive" for the object itself.
    ActionArgument argument;

    /// Why the call cannot be made; empty when it can.
    std::string Problem() const;

    /// Does nothing once the object or its component is gone.
    void Make() const;
};

/// An event that designers can fill with calls. Those come first, then the listeners that code added.
class WiredEvent : public Event<> {
public:
    void Raise() const;

    std::vector<WiredCall> calls;  ///< Clear leaves these.
};

}  // namespace Engine
