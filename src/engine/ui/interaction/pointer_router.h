#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/ui/layout/element_list.h"

namespace Engine {

class Focus;

/// Turns what the mouse and each finger do into presses, clicks and drags on the elements under them.
/// A finger that goes down, and a mouse that moves onto a control, take the focus there.
class PointerRouter {
public:
    PointerRouter(ElementList& elements, Focus& focus) : elements_(elements), focus_(focus) {}

    void Route(const PointerEvent& event);

    bool IsHolding(const Widget& widget) const;

    /// The control under the mouse, as of the elements' last rebuild; null for none.
    const Widget* Hovered() const;

private:
    /// What one pointer took hold of when it went down.
    struct Grip {
        int pointer = 0;
        Vec2 position;  ///< Where it went down or, once it scrolls, where it last was.
        Ref<SceneObject> receiver;
        Ref<Widget> widget;
        Ref<ScrollView> scrollView;
        bool isScrolling = false;
    };

    /// Looks afresh, since the event before may have changed everything. Empty where input is shut off.
    Element Target(Vec2 pixel);

    void Grab(const PointerEvent& event);
    void Move(const PointerEvent& event);
    /// The focus follows a mouse that moves onto a control.
    void Hover(Vec2 position);
    void Drag(Grip& grip, Vec2 position);
    void LetGo(const PointerEvent& event);

    ElementList& elements_;
    Focus& focus_;
    std::vector<Grip> grips_;
    std::optional<Vec2> mouse_;  ///< None while fingers are in use.
};

}  // namespace Engine
