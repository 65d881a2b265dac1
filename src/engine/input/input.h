#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/module.h"
#include "engine/input/control.h"
#include "engine/input/input_action.h"
#include "engine/input/pointer_event.h"

namespace Engine {

/// The state of the player's controls. Devices report at any time; the game sees it from the next frame.
class Input : public Module<Input> {
public:
    static float Value(Control control) { return Current().frame_.values[Index(control)]; }
    static bool IsHeld(Control control) { return Value(control) >= PressPoint; }

    /// It went down since the last frame, even if it is up again.
    static bool WasPressed(Control control) { return Current().frame_.pressed[Index(control)]; }

    /// This frame's, in order.
    static std::span<const PointerEvent> PointerEvents() { return Current().frame_.pointerEvents; }

    void Report(Control control, float value);
    void Report(const PointerEvent& event);

    /// Lets go of every control and cancels every pointer.
    void ReleaseAll();

    /// Makes what was reported this frame's state, and raises the actions that were performed.
    void Deliver();

private:
    friend struct ActionReference;

    static constexpr float PressPoint = 0.5f;

    struct State {
        std::array<float, ControlCount> values{};
        std::bitset<ControlCount> pressed;
        std::vector<PointerEvent> pointerEvents;
    };

    struct KnownAction {
        AssetRef<InputBindings> bindings;
        std::unique_ptr<InputAction> action;
    };

    static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }
    Ref<InputAction> FindAction(const AssetRef<InputBindings>& bindings, std::string_view name);

    State frame_;
    State reported_;
    std::vector<PointerEvent> heldPointers_;  ///< The latest event of each.
    std::vector<KnownAction> actions_;
};

}  // namespace Engine
