/*
 * Lines up the children of an object along one axis. `Arrange` first measures them with
 * `ContentLength`, then walks them again and pins each one behind the last. Both passes choose
 * children through `StackedRect`, so what is measured is also what is placed.
 */
#include "engine/ui/layout/stack.h"

#include "engine/ui/layout_rect.h"

namespace Engine {
namespace {

LayoutRect* StackedRect(const SceneObject& child) {
    return child.IsActive() && !child.IsDoomed() ? child.Get<LayoutRect>().Get() : nullptr;
}

}  // namespace

void Stack::Describe(Type<Stack>& type) {
    type.Needs<LayoutRect>();
    type.RunsInEditor();
    type.Field("direction", &Stack::direction);
    type.Field("spacing", &Stack::spacing);
    type.Field("padding", &Stack::padding).Tooltip("Before the first child and after the last.");
    type.Field("alignment", &Stack::alignment).Range(0, 1).Tooltip("0 packs at the start, 1 at the end.");
    type.Field("fitsContent", &Stack::fitsContent).Tooltip("Makes the stack as long as its children.");
}

void Stack::Arrange() {
    const int axis = static_cast<int>(direction);
    const float length = ContentLength(axis);
    LayoutRect& own = *Object().Get<LayoutRect>();
    // Must come before CurrentSize is read below, which then already includes the new length.
    if (fitsContent) own.size[axis] = length;

    // With a length of 100 in a stack of 200, padding 5 and alignment 0.5, the first child starts
    // at 5 + 50 = 55.
    float start = padding + (own.CurrentSize()[axis] - length) * alignment;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        LayoutRect* rect = StackedRect(Object().Child(i));
        if (!rect) continue;
        if (direction == Direction::Horizontal) {
            rect->Pin(axis, 0.0f, start + rect->size.x * rect->pivot.x);
        } else {
            // Columns hang from the top while y points up, so distances turn negative and the
            // pivot is measured from the child's top edge.
            rect->Pin(axis, 1.0f, -start - rect->size.y * (1.0f - rect->pivot.y));
        }
        start += rect->size[axis] + spacing;
    }
}

float Stack::ContentLength(int axis) const {
    // Starts one spacing short, since n children have n - 1 gaps: 30 and 50 with spacing 10 make
    // 90. Without children the clamp below leaves just the padding.
    float length = -spacing;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const LayoutRect* rect = StackedRect(Object().Child(i))) length += rect->size[axis] + spacing;
    }
    return std::max(length, 0.0f) + 2.0f * padding;
}

}  // namespace Engine
