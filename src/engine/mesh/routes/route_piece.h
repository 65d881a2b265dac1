#pragma once

#include <string>

#include "engine/scene/types/type.h"

namespace Engine {

/// How a route lies at one point. Angles are degrees.
struct Bearing {
    Quat Rotation() const { return FromEuler({-pitch, heading, -bank}); }

    float heading = 0.0f;  ///< To the right of the z axis.
    float pitch = 0.0f;    ///< Uphill.
    float bank = 0.0f;     ///< Leaning to the right, as for a right-hand bend.
    float width = 1.0f;    ///< Multiplies every sideways measure.
};

/// A length of route, which eases from the end of the piece before to its own pitch, bank and width.
struct RoutePiece {
    static void Describe(Type<RoutePiece>& type);

    /// Throws a ContentError for values that make no road.
    void Check() const;

    Bearing BearingAt(const Bearing& entry, float metres) const;

    /// The pitch, bank and width as written. After a gap they differ from those of the flight.
    Bearing Exit(const Bearing& entry) const { return {entry.heading + turn, pitch, bank, width}; }

    /// The movement between two places that lie a few metres apart at most.
    Vec3 Travel(const Bearing& entry, float fromMetres, float toMetres) const;

    std::string name;
    float length = 100.0f;  ///< Metres along the road; for a gap, over the ground.
    float turn = 0.0f;      ///< Degrees to the right.
    float pitch = 0.0f;
    float bank = 0.0f;
    float width = 1.0f;
    bool gap = false;   ///< No road: the route flies on from the lip in an arc.
    float drop = 0.0f;  ///< Metres by which the far side of a gap lies lower.
};

}  // namespace Engine
