#pragma once

#include "engine/ui/layout/screen_rect.h"

namespace Engine {

class SceneObject;

/// Where an element's rectangle lies on the screen. Its own points run from (0, 0) to `size`.
struct Placement {
    Vec2 origin;           ///< The bottom left corner, in pixels.
    glm::mat2 axes{1.0f};  ///< The pixels that one unit along its x and its y cover.
    Vec2 size;

    /// As the object and its parents stand now. One outside any canvas is placed as if on one.
    static Placement Of(const SceneObject& object);
    static Placement OfCanvas();

    Placement OfChild(const SceneObject& child) const;

    /// A rectangle given in this one's own points.
    Placement Area(Vec2 corner, Vec2 areaSize) const { return {ToScreen(corner), axes, areaSize}; }
    Placement Grown(float margin) const { return Area(Vec2(-margin), size + 2.0f * margin); }

    Vec2 ToScreen(Vec2 point) const { return origin + axes * point; }

    /// Not finite while the element is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }

    Vec2 Centre() const { return ToScreen(size * 0.5f); }
    bool Contains(Vec2 pixel) const { return ScreenRect{Vec2(0.0f), size}.Contains(ToLocal(pixel)); }
    ScreenRect Extent() const;
};

}  // namespace Engine
