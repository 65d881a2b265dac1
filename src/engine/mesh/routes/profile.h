#pragma once

#include <vector>

#include "engine/scene/types/type.h"

namespace Engine {

/// A corner of a profile, with the look of the edge from it to the next.
struct ProfilePoint {
    static void Describe(Type<ProfilePoint>& type);

    const Color& ColorAt(float distance) const;

    Vec2 at;                       ///< Metres to the right of the route and above it.
    Color color;                   ///< Clear leaves the edge out.
    Color stripe = Colors::Clear;  ///< Takes turns with `color` along the route, unless it is clear.
    float stripeLength = 4.0f;     ///< Metres; best a multiple of the sweep's step.
};

/// The cross-section of a road or wall: a closed outline, clockwise as the driver sees it.
class Profile : public Asset {
public:
    struct Edge {
        Vec2 from;
        Vec2 to;
        ProfilePoint look;
    };

    static void Describe(Type<Profile>& type);

    void OnLoaded() override;

    /// Those that are not left out, the mirror image's included.
    const std::vector<Edge>& Edges() const { return edges_; }

    /// What closes the ends: the points, and their mirror image if there is one.
    const std::vector<std::vector<Vec2>>& Outlines() const { return outlines_; }

    std::vector<ProfilePoint> points;
    bool mirrored = false;  ///< The points are the right half. An edge that lies on x = 0 is left out.
    Color capColor;         ///< Of the ends; clear leaves them open.

private:
    std::vector<Edge> edges_;
    std::vector<std::vector<Vec2>> outlines_;
};

}  // namespace Engine
