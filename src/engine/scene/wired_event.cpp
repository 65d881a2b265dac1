/*
 * Carries out the calls that designers put on events. A call's text is resolved anew by Bind each
 * time, both when Problem checks it and when Make runs it, so no pointer to a component is kept
 * between calls.
 */
#include "engine/scene/wired_event.h"

#include <fmt/core.h>

#include "engine/scene/component.h"

namespace Engine {
namespace {

constexpr std::string_view SetActiveCall = "SetActive";

struct BoundAction {
    Component* component = nullptr;
    const Action* action = nullptr;
};

// For a component whose Key is "Door", "Door.Open" leaves "Open" to match against its actions. The
// dot keeps "DoorBell.Ring" from matching "Door". If the action is not found, later components
// with the same key are tried.
BoundAction Bind(const SceneObject& object, std::string_view call) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const std::string prefix = component.Key() + '.';
        if (!call.starts_with(prefix)) continue;
        for (const Action& action : component.GetType().actions) {
            if (action.name == call.substr(prefix.size())) return {&component, &action};
        }
    }
    return {};
}

}  // namespace

std::string WiredCall::Problem() const {
    if (!object) return "the call has no object";
    if (call == SetActiveCall) return Accepts<bool>(argument) ? "" : "SetActive takes true or false";

    const Action* action = Bind(*object, call).action;
    if (!action) return fmt::format("'{}' offers no call '{}'", object->Path(), call);
    return action->accepts(argument) ? "" : fmt::format("the argument does not suit '{}'", call);
}

void WiredCall::Make() const {
    if (!object) return;
    if (call == SetActiveCall) {
        // Anything but true, an unset argument included, switches the object off.
        object->SetActive(argument == ActionArgument(true));
    } else if (const BoundAction bound = Bind(*object, call); bound.action) {
        Guarded(bound.component, [&] { bound.action->run(*bound.component, argument); });
    }
}

void WiredEvent::Raise() const {
    for (const WiredCall& call : calls) call.Make();
    Event::Raise();
}

}  // namespace Engine
