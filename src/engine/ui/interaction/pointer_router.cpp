/*
 * Follows each pointer from down to up through a grip, which remembers what lay under it at the
 * start. Grab makes the grip, Drag either points at the held control or turns the hold into a
 * scroll, and LetGo ends it, with a press if the pointer is still over the same control. A move
 * without a grip goes to a focused control that holds all input, or else counts as hovering for
 * the mouse. Target rebuilds the element list before it looks, so handlers may change the
 * interface between events.
 */
#include "engine/ui/interaction/pointer_router.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/interaction/focus.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {
namespace {

using Kind = PointerEvent::Kind;

/// In canvas units. A finger that wanders less than this is still tapping.
constexpr float DragThreshold = 10.0f;

void PointAt(Ref<Widget> widget, Vec2 pixel, bool isHeld) {
    if (!widget || !widget->IsRunning() || !widget->interactable) return;
    widget->PointAt(Placement::Of(widget->Object()).ToLocal(pixel), isHeld);
}

/// Unlike Notify it reaches a hidden object, whose button would otherwise stay held for good.
void SendPointerUp(const SceneObject& receiver, const PointerEvent& event) {
    for (int i = 0; i < receiver.ComponentCount(); ++i) {
        Component& component = receiver.ComponentAt(i);
        auto* handler = dynamic_cast<IPointerUpHandler*>(&component);
        // These checks stand in for those of Notify and leave out whether the object is active, so
        // a hidden receiver still hears of the release.
        if (!handler || !component.IsEnabled() || component.IsDoomed()) continue;
        Guarded(&component, [&] { handler->OnPointerUp(event); });
    }
}

}  // namespace

void PointerRouter::Route(const PointerEvent& event) {
    const bool isMouse = event.pointer == PointerEvent::Mouse && event.kind != Kind::Cancel;
    // Any finger event, or a cancelled mouse, clears the position, and with it the hover.
    mouse_ = isMouse ? std::optional(event.position) : std::nullopt;
    switch (event.kind) {
        case Kind::Down: Grab(event); break;
        case Kind::Move: Move(event); break;
        case Kind::Up:
        case Kind::Cancel: LetGo(event); break;
        case Kind::Scroll:
            if (ScrollView* view = Target(event.position).scrollView) view->TurnWheel(event.scroll);
            break;
    }
}

bool PointerRouter::IsHolding(const Widget& widget) const {
    return std::ranges::any_of(grips_, [&](const Grip& grip) { return grip.widget.Get() == &widget; });
}

const Widget* PointerRouter::Hovered() const {
    const Element* hit = mouse_ ? elements_.Hit(*mouse_) : nullptr;
    return hit && hit->interactable ? hit->owner : nullptr;
}

Element PointerRouter::Target(Vec2 pixel) {
    elements_.Rebuild();
    const Element* hit = elements_.Hit(pixel);
    if (!hit || !hit->interactable) return {};

    Element target = *hit;
    // A disabled control gets no input, but the scroll view around it stays in the target, so a
    // drag that starts on it still scrolls.
    if (target.owner && !target.owner->interactable) {
        target.owner = nullptr;
        target.receiver = nullptr;
    }
    return target;
}

void PointerRouter::Grab(const PointerEvent& event) {
    // Ends a grip whose release never came, so that a pointer has one at most. Being a Cancel, it
    // presses nothing.
    LetGo({Kind::Cancel, event.position, event.pointer});

    const Element target = Target(event.position);
    const bool keepsDrags = target.owner && target.owner->KeepsDrags();
    // Stored before the calls below, so IsHolding already answers true while they run.
    grips_.push_back({event.pointer, event.position, target.receiver, target.owner,
                      keepsDrags ? nullptr : target.scrollView});
    focus_.FollowPointer(target.owner);
    PointAt(target.owner, event.position, true);
    if (!target.receiver) return;
    target.receiver->Notify<IPointerDownHandler>([&](auto& handler) { handler.OnPointerDown(event); });
}

void PointerRouter::Move(const PointerEvent& event) {
    const auto grip = std::ranges::find(grips_, event.pointer, &Grip::pointer);
    if (grip != grips_.end()) {
        Drag(*grip, event.position);
    } else if (const Ref<Widget> focused = focus_.Holder(); focused && focused->HoldsAllInput()) {
        PointAt(focused, event.position, false);
    } else if (event.pointer == PointerEvent::Mouse) {
        Hover(event.position);
    }
}

void PointerRouter::Hover(Vec2 position) {
    // Only a mouse that moves gets here: one that rests where a panel opens leaves the keys their choice.
    Widget* hovered = Target(position).owner;
    if (hovered && hovered != focus_.Holder().Get()) focus_.FollowPointer(hovered);
}

void PointerRouter::Drag(Grip& grip, Vec2 position) {
    PointAt(grip.widget, position, true);
    if (!grip.scrollView || !grip.scrollView->IsRunning()) return;

    const Vec2 way = position - grip.position;
    if (!grip.isScrolling) {
        // At 2 pixels per unit the finger has to travel 20 pixels. A view that is already being
        // dragged does not take up a second pointer.
        if (glm::length(way) < DragThreshold * Canvas::PixelsPerUnit() || grip.scrollView->IsDragged())
            return;
        grip.isScrolling = true;
        // Once it scrolls, the control is let go, so that it gets no more points and no press on
        // release.
        grip.widget = {};
    }
    // Gets the way since the last position: down at 100, then at 125 and 130, the steps are 25 and
    // 5.
    grip.scrollView->Drag(way);
    grip.position = position;
}

void PointerRouter::LetGo(const PointerEvent& event) {
    const auto place = std::ranges::find(grips_, event.pointer, &Grip::pointer);
    if (place == grips_.end()) return;
    // Copied and erased before anything is called, so that a handler which leads back here finds
    // the grip gone.
    const Grip grip = *place;
    grips_.erase(place);

    if (grip.receiver) SendPointerUp(*grip.receiver, event);
    if (grip.isScrolling && grip.scrollView) grip.scrollView->Release();
    // The null check matters: without it, a release over no control would equal an empty grip.
    // Target gives no owner for a control disabled since, so that is not pressed either.
    if (event.kind == Kind::Up && grip.widget && Target(event.position).owner == grip.widget.Get())
        grip.widget->Press();
}

}  // namespace Engine
