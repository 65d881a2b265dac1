/*
 * Works out an action's value and presses from its bound controls, as they stand in Input's
 * current frame. ActionReference finds its action through Input, so references with equal bindings
 * and name share one action and its enabled state.
 */
#include "engine/input/input_action.h"

#include <algorithm>

#include "engine/input/input.h"

namespace Engine {
namespace {

float Strongest(const std::vector<Control>& controls) {
    float value = 0.0f;
    for (const Control control : controls) value = std::max(value, Input::Value(control));
    return value;
}

}  // namespace

void ActionBinding::Describe(Type<ActionBinding>& type) {
    type.Field("name", &ActionBinding::name);
    type.Field("positive", &ActionBinding::positive);
    type.Field("negative", &ActionBinding::negative);
}

void InputBindings::Describe(Type<InputBindings>& type) {
    type.Menu("Engine/Input Bindings", "NewInputBindings");
    type.Field("actions", &InputBindings::actions);
}

float InputAction::Value() const {
    // Positive controls at 1 and 0.3 against a negative one at 0.4 give 0.6. An empty list counts
    // as 0.
    return enabled_ ? Strongest(binding_.positive) - Strongest(binding_.negative) : 0.0f;
}

// A press on either side counts, even if the two sides cancel out in Value().
bool InputAction::WasPerformed() const {
    return enabled_ && (std::ranges::any_of(binding_.positive, Input::WasPressed) ||
                        std::ranges::any_of(binding_.negative, Input::WasPressed));
}

void ActionReference::Describe(Type<ActionReference>& type) {
    type.Field("bindings", &ActionReference::bindings);
    type.Field("name", &ActionReference::name);
}

Ref<InputAction> ActionReference::Action() const {
    return bindings ? Input::Current().FindAction(bindings, name) : nullptr;
}

}  // namespace Engine
