/*
 * Gathers device reports in `reported_` and passes them to the game a frame at a time. Deliver
 * copies them to `frame_`, then clears presses and pointer events but keeps the values, which hold
 * until the next report.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Input::Report(Control control, float value) {
    float& known = reported_.values[Index(control)];
    // Only a crossing from below counts: 0.4 to 0.6 is a press, 0.6 to 0.9 is not.
    if (known < PressPoint && value >= PressPoint) reported_.pressed.set(Index(control));
    known = Clamp01(value);
}

void Input::Report(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    reported_.pointerEvents.push_back(event);

    // Erasing first leaves one entry for each held pointer. A Move without an earlier Down adds
    // none.
    const bool wasHeld =
        std::erase_if(heldPointers_, [&](const auto& held) { return held.pointer == event.pointer; });
    const bool letsGo = event.kind == Kind::Up || event.kind == Kind::Cancel;
    if (event.kind == Kind::Down || (wasHeld && !letsGo)) heldPointers_.push_back(event);
}

void Input::ReleaseAll() {
    reported_.values.fill(0.0f);
    for (const PointerEvent& held : std::exchange(heldPointers_, {})) {
        reported_.pointerEvents.push_back({PointerEvent::Kind::Cancel, held.position, held.pointer});
    }
}

void Input::Deliver() {
    frame_ = reported_;
    reported_.pressed.reset();
    reported_.pointerEvents.clear();

    // By index: a listener may look up an action for the first time.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The action lives on the heap, so this reference survives if a listener makes `actions_`
        // grow.
        const InputAction& action = *actions_[i].action;
        if (action.WasPerformed()) action.performed.Raise();
    }
}

Ref<InputAction> Input::FindAction(const AssetRef<InputBindings>& bindings, std::string_view name) {
    for (const KnownAction& known : actions_) {
        if (known.bindings == bindings && known.action->binding_.name == name) return *known.action;
    }
    const auto binding = std::ranges::find(bindings->actions, name, &ActionBinding::name);
    if (binding == bindings->actions.end()) return {};
    actions_.push_back({bindings, std::make_unique<InputAction>(*binding)});
    return *actions_.back().action;
}

}  // namespace Engine
