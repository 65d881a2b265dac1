#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Base of the controls that the player points at, focuses and presses. Its state tints everything on and
/// below its object, by multiplying: the colours themselves stay the designer's and the game's.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    bool interactable = true;
    bool focusable = true;    ///< By arrow keys, D-pad and stick.
    bool takesFocus = false;  ///< Whenever it appears or turns interactable.
    Color disabledTint{0.7f, 0.7f, 0.75f, 0.65f};

    // The player's input, which reaches only a control that is interactable.

    /// A click, a tap, Enter or the pad's south button.
    virtual void Press() {}

    /// A pointer that holds it, or any while it holds all input, is at a point of its own rectangle.
    virtual void PointAt(Vec2 /*point*/, bool /*isHeld*/) {}

    /// An arrow, with y upwards. False leaves it to move the focus.
    virtual bool Nudge(glm::ivec2 /*direction*/) { return false; }

    /// Otherwise a drag that starts on it goes to the scroll view around it.
    virtual bool KeepsDrags() const { return HoldsAllInput(); }

    virtual bool HoldsAllInput() const { return false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
