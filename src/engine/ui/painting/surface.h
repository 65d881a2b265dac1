#pragma once

#include "engine/core/color.h"
#include "engine/render/overlay/overlay.h"
#include "engine/ui/layout/placement.h"

namespace Engine {

/// What something is painted on: its rectangle, and what its parents and its control do to it.
struct Surface {
    Placement placement;
    ScreenRect clip;
    Color tint;

    /// Tinted and premultiplied.
    Vec4 Paint(const Color& color) const;

    /// The pixels of the display that the clip leaves, as a brush wants them.
    glm::ivec4 Scissor() const;

    /// Whether anything of `extent` is on the display and within the clip.
    bool Shows(const ScreenRect& extent) const;

    /// The pixels that a unit covers along each of its axes.
    Vec2 Scale() const { return {glm::length(placement.axes[0]), glm::length(placement.axes[1])}; }

    bool IsUpright() const;
};

}  // namespace Engine
