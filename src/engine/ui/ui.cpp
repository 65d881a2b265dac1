/*
 * Joins the canvases, the focus and the pointers around one shared list of elements. DeliverInput
 * brings the focus up to date before it routes the pointer events, and VisibleElements rebuilds
 * the list and notes the hovered control for TintOf to compare with.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/interaction/focus.h"
#include "engine/ui/interaction/pointer_router.h"
#include "engine/ui/layout/element_list.h"

namespace Engine {
namespace {

// As factors, these turn a channel of 0.5 into 0.59 under the mouse and 0.38 while pressed; the
// alpha stays as it is.
constexpr Color HoverTint{1.18f, 1.18f, 1.18f, 1.0f};
constexpr Color PressedTint{0.76f, 0.76f, 0.76f, 1.0f};

}  // namespace

struct Ui::Workings {
    ElementList elements;
    Focus focus;
    // It is built from the two members above, so it must stay declared after them.
    PointerRouter pointers{elements, focus};
    Ref<const Widget> hovered;
};

Ui::Ui() : workings_(std::make_unique<Workings>()) {}
// The destructor is defined here because unique_ptr needs the complete Workings to delete it.
Ui::~Ui() = default;

void Ui::UpdateLayout() {
    Current().workings_->elements.Arrange();
}

Ref<Widget> Ui::Focused() {
    return Current().workings_->focus.Holder();
}

void Ui::Add(Canvas& canvas) {
    workings_->elements.Add(canvas);
}

void Ui::Remove(Canvas& canvas) {
    workings_->elements.Remove(canvas);
}

void Ui::Add(Widget& widget) {
    workings_->focus.Add(widget);
}

void Ui::Remove(Widget& widget) {
    workings_->focus.Remove(widget);
}

void Ui::DeliverInput() {
    // A race has no control to focus, and so pays nothing here unless a pointer stirs.
    if (workings_->focus.HasCandidates()) {
        workings_->elements.Rebuild();
        workings_->focus.Update(workings_->elements);
    }
    for (const PointerEvent& event : Input::PointerEvents()) workings_->pointers.Route(event);
}

std::span<const Element> Ui::VisibleElements() {
    workings_->elements.Rebuild();
    workings_->hovered = workings_->pointers.Hovered();
    return workings_->elements.All();
}

Color Ui::TintOf(const Widget& widget) const {
    // The order ranks the states: disabled beats pressed, and pressed beats hovered.
    if (!widget.interactable) return widget.disabledTint;
    if (workings_->pointers.IsHolding(widget) || workings_->focus.IsPressing(widget)) return PressedTint;
    return workings_->hovered.Get() == &widget ? HoverTint : Colors::White;
}

bool Ui::WearsFocusRing(const Widget& widget) const {
    return Focused().Get() == &widget;
}

}  // namespace Engine
