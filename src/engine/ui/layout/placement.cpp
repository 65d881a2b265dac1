/*
 * Finds where an element's rectangle lies on the screen from the objects above it. `Of` climbs
 * until it meets a Canvas or an object without a parent. On the way back, `OfChild` lays out one
 * object after another inside the rectangle above it, so nothing is cached between calls.
 */
#include "engine/ui/layout/placement.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"

namespace Engine {

Placement Placement::Of(const SceneObject& object) {
    if (object.Get<Canvas>()) return OfCanvas();
    const Ref<SceneObject> parent = object.Parent();
    return (parent ? Of(*parent) : OfCanvas()).OfChild(object);
}

Placement Placement::OfCanvas() {
    return {Vec2(0.0f), glm::mat2(Canvas::PixelsPerUnit()), Canvas::Size()};
}

Placement Placement::OfChild(const SceneObject& child) const {
    Vec2 childSize = size;
    Vec2 pivot(0.5f);
    Vec2 position = size * pivot;
    if (const LayoutRect* rect = child.Get<LayoutRect>().Get()) {
        const Vec2 span = rect->anchorMax - rect->anchorMin;
        // A parent 200 wide, with anchors at 0.25 and 0.75 and a size of -20, gives 200 * 0.5 - 20
        // = 80. Negative results become 0.
        childSize = glm::max(size * span + rect->size, 0.0f);
        pivot = rect->pivot;
        position = size * (rect->anchorMin + span * pivot) + rect->anchoredPosition;
    }

    const Pose& pose = child.LocalPose();
    const glm::mat2 childAxes = axes * glm::mat2(Vec2(pose.rotation * Axis::Right) * pose.scale.x,
                                                 Vec2(pose.rotation * Axis::Up) * pose.scale.y);
    // The corner is stepped back from the pivot along the turned axes, so rotation and scale leave
    // the pivot in place.
    return {ToScreen(position) - childAxes * (childSize * pivot), childAxes, childSize};
}

ScreenRect Placement::Extent() const {
    const Vec2 reach = (glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y) * 0.5f;
    return {Centre() - reach, Centre() + reach};
}

}  // namespace Engine
