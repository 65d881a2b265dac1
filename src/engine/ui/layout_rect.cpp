/*
 * Holds an element's anchors, pivot and size, and leaves the arithmetic to Placement.
 * `CurrentSize` walks up the parents at every call, so it follows changes at once but costs more
 * the deeper the element lies.
 */
#include "engine/ui/layout_rect.h"

#include "engine/ui/layout/placement.h"

namespace Engine {

void LayoutRect::Describe(Type<LayoutRect>& type) {
    type.RunsInEditor();
    type.Field("anchorMin", &LayoutRect::anchorMin).Tooltip("Fractions of the parent, from its bottom left.");
    type.Field("anchorMax", &LayoutRect::anchorMax)
        .Tooltip("Apart from anchorMin, it stretches the element.");
    type.Field("pivot", &LayoutRect::pivot).Tooltip("The point that is positioned, scaled and turned about.");
    type.Field("anchoredPosition", &LayoutRect::anchoredPosition).Tooltip("Of the pivot, from the anchors.");
    type.Field("size", &LayoutRect::size).Tooltip("Added to the span between the anchors.");
    type.Field("clipsChildren", &LayoutRect::clipsChildren);
}

Vec2 LayoutRect::CurrentSize() const {
    return Placement::Of(Object()).size;
}

void LayoutRect::Pin(int axis, float anchor, float position) {
    // With both anchors together the span is 0, so `size` alone is the length on this axis. The
    // other axis stays as it was.
    anchorMin[axis] = anchorMax[axis] = anchor;
    anchoredPosition[axis] = position;
}

}  // namespace Engine
