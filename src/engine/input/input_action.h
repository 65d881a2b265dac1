#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/control.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// Which controls work one action.
struct ActionBinding {
    static void Describe(Type<ActionBinding>& type);

    std::string name;
    std::vector<Control> positive;
    std::vector<Control> negative;
};

/// The data asset in which designers keep the bindings.
class InputBindings : public Asset {
public:
    static void Describe(Type<InputBindings>& type);

    std::vector<ActionBinding> actions;
};

/// Something that the player means, such as steering, whichever control says so. It starts disabled.
class InputAction : public Tracked {
public:
    explicit InputAction(ActionBinding binding) : binding_(std::move(binding)) {}

    void Enable() { enabled_ = true; }
    void Disable() { enabled_ = false; }

    /// The strongest positive control less the strongest negative one; 0 while disabled.
    float Value() const;

    /// Raised, while enabled, in each frame in which one of its controls is pressed.
    Event<> performed;

private:
    friend class Input;

    bool WasPerformed() const;

    ActionBinding binding_;
    bool enabled_ = false;
};

/// A component's field that names an action.
struct ActionReference {
    static void Describe(Type<ActionReference>& type);

    /// Empty when the reference is unset or the bindings have no such action.
    Ref<InputAction> Action() const;

    AssetRef<InputBindings> bindings;
    std::string name;
};

}  // namespace Engine
