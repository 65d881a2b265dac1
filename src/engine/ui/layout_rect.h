#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Where a UI element lies in its parent's rectangle, in canvas units with y upwards. The object's local
/// scale and z rotation apply about the pivot. An object without one fills its parent.
class LayoutRect : public Component {
public:
    static void Describe(Type<LayoutRect>& type);

    Vec2 anchorMin{0.5f};  ///< Fractions of the parent, from its bottom left.
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};       ///< A fraction of this rectangle.
    Vec2 anchoredPosition;  ///< Of the pivot, from the anchors.
    Vec2 size;              ///< Added to the span between the anchors.
    bool clipsChildren = false;

    /// Before scaling. Only the size of a Stack that fits its content waits for Ui::UpdateLayout.
    Vec2 CurrentSize() const;
    float Width() const { return CurrentSize().x; }
    float Height() const { return CurrentSize().y; }

    /// Puts both anchors of one axis (0 is x, 1 is y) at `anchor`, and the pivot `position` from there.
    void Pin(int axis, float anchor, float position);
};

}  // namespace Engine
