#pragma once

#include "engine/ui/painting/surface.h"

namespace Engine {

/// A rounded rectangle of colour or picture: an image, a shadow or a ring. Lengths are canvas units.
struct Plate {
    Color color;
    Color gradient;  ///< Multiplies the colour at the far edge.
    bool gradientRunsRight = false;
    AssetRef<Picture> picture;
    Vec2 uvAtBottomLeft{0.0f, 1.0f};
    Vec2 uvAtTopRight{1.0f, 0.0f};
    float radius = 0.0f;
    float blur = 0.0f;  ///< How far the edge fades to either side.
    float borderWidth = 0.0f;
    Color borderColor;
    bool isMiddleHidden = false;  ///< Something opaque will lie on it.

    /// Only a frame along the edge pays for the rounding; the middle is a plain quad.
    void Paint(const Surface& surface, Overlay& overlay) const;
};

}  // namespace Engine
