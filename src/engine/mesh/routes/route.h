#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/pose.h"
#include "engine/mesh/routes/route_piece.h"

namespace Engine {

/// The middle of a road's surface, from start to end. Distances are metres from the start, and one
/// beyond either end counts as that end.
class Route : public Asset {
public:
    struct Stretch {
        float from = 0.0f;
        float to = 0.0f;
    };

    static void Describe(Type<Route>& type);

    void OnLoaded() override;

    float Length() const { return length_; }

    /// Of "start", "end", a piece's "name" or its "name.end", each with optional metres: "leap-20".
    /// Throws a ContentError for anything else.
    float DistanceOf(std::string_view place) const;

    /// z points along the road and y out of it; the scale's x is the width there.
    Pose PoseAt(float distance) const;

    /// For a thing `offset.x` metres to the right, at a width of 1, and `offset.y` above the surface.
    /// An upright one takes neither pitch nor bank. The scale is 1.
    Pose PoseBeside(float distance, Vec2 offset, bool upright) const;

    /// The lip of a gap and its far edge are road.
    bool IsGapAt(float distance) const { return pieces[MarkAt(distance).piece].gap; }

    /// What is left of `whole` without the gaps.
    std::vector<Stretch> RoadWithin(Stretch whole) const;

    /// The distance at which the route comes nearest to `point`.
    float NearestDistance(const Vec3& point) const;

    /// As a designer finds it: "piece 'gully'", or "piece 17 of 21 (unnamed, after 'gully')", counted from 1.
    std::string NameOfPiece(std::size_t index) const;

    /// "3115.5 m along the route, 12.0 m into piece 'bend'".
    std::string PlaceOf(float distance) const;

    /// The route's least height within `radius` of `point`, seen from above; nothing if it stays outside.
    std::optional<float> LowestWithin(const Vec3& point, float radius) const;

    Vec3 start;
    float heading = 0.0f;  ///< Degrees to the right of the z axis.
    float width = 1.0f;    ///< At the start.
    std::vector<RoutePiece> pieces;

private:
    /// Where a piece begins.
    struct Joint {
        float distance;
        Bearing bearing;
    };

    /// A known point from which those just after it are worked out.
    struct Mark {
        float distance;
        Vec3 position;
        std::size_t piece;
    };

    /// Returns where the piece ends.
    Vec3 Lay(std::size_t index, Vec3 position);
    const Mark& MarkAt(float distance) const;
    float DistanceOfName(std::string_view name) const;

    std::vector<Joint> joints_;
    std::vector<Mark> marks_;
    float length_ = 0.0f;
};

}  // namespace Engine
