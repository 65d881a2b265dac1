/*
 * Works out how heading, pitch, bank and width change within one piece of a route. BearingAt
 * blends from the entry bearing towards the piece's own values by the share that Eased returns,
 * except that the pitch in a gap follows FlightPitch. Travel turns the bearing halfway along a
 * short step into a movement.
 */
#include "engine/mesh/routes/route_piece.h"

#include <algorithm>

#include "engine/mesh/expect_within.h"

namespace Engine {
namespace {

/// From 0 to 1 at a rate that builds up evenly, holds and dies away, so curvature never jumps.
float Eased(float metres, float length) {
    constexpr float LongestEasing = 50.0f;
    const float easing = std::min(0.3f * length, LongestEasing);
    const float fromNearerEnd = std::min(metres, length - metres);
    const float covered =
        fromNearerEnd < easing ? fromNearerEnd * fromNearerEnd / (2 * easing) : fromNearerEnd - easing / 2;
    // The divisor is what both halves cover together, so the share ends at 1. For 100 m the easing
    // is 30 m: 10 m in, 100 / 60 = 1.67 is covered, a share of 0.024; at 50 m it is 35 / 70 = 0.5.
    const float share = covered / (length - easing);
    return metres < length / 2 ? share : 1.0f - share;
}

/// Along the parabola that leaves at `takeOffPitch` and comes down by `drop` in `length`.
float FlightPitch(float takeOffPitch, float drop, float length, float metres) {
    const float takeOff = std::tan(takeOffPitch / DegreesPerRadian);
    // A parabola's slope changes evenly over the ground, so the mean of both end slopes must be
    // -drop / length. A level take-off with a drop of 5 over 50 m lands at a slope of -0.2.
    const float touchDown = -2 * drop / length - takeOff;
    return std::atan(Blend(takeOff, touchDown, metres / length)) * DegreesPerRadian;
}

}  // namespace

void RoutePiece::Describe(Type<RoutePiece>& type) {
    type.Field("name", &RoutePiece::name);
    type.Field("length", &RoutePiece::length);
    type.Field("turn", &RoutePiece::turn).Tooltip("Degrees to the right.");
    type.Field("pitch", &RoutePiece::pitch).Tooltip("Degrees uphill at the end.");
    type.Field("bank", &RoutePiece::bank).Tooltip("Degrees of lean to the right at the end.");
    type.Field("width", &RoutePiece::width).Tooltip("Share of the profile's width at the end.");
    type.Field("gap", &RoutePiece::gap);
    type.Field("drop", &RoutePiece::drop).Tooltip("Metres by which the far side of a gap lies lower.");
}

void RoutePiece::Check() const {
    ExpectWithin("length", length, 1.0f, 5000.0f);
    ExpectWithin("turn", turn, -1080.0f, 1080.0f);
    ExpectWithin("pitch", pitch, -80.0f, 80.0f);
    ExpectWithin("bank", bank, -90.0f, 90.0f);
    ExpectWithin("width", width, 0.1f, 10.0f);
    ExpectWithin("drop", drop, -5 * length, 5 * length);
    if (drop != 0.0f && !gap) throw ContentError("field 'drop': only a gap has one");
    // Route::DistanceOf gives these signs, the dot and both words a meaning of their own.
    if (name.find_first_of("+-. ") != std::string::npos || name == "start" || name == "end")
        throw ContentError("field 'name': expected one word, other than \"start\" and \"end\"");
}

Bearing RoutePiece::BearingAt(const Bearing& entry, float metres) const {
    const float share = Eased(metres, length);
    return {entry.heading + turn * share,
            gap ? FlightPitch(entry.pitch, drop, length, metres) : Blend(entry.pitch, pitch, share),
            Blend(entry.bank, bank, share), Blend(entry.width, width, share)};
}

Vec3 RoutePiece::Travel(const Bearing& entry, float fromMetres, float toMetres) const {
    // The slope halfway is exact where slope changes evenly, as in flight, so a gap's steps add up
    // to its drop, apart from rounding.
    const Bearing middle = BearingAt(entry, (fromMetres + toMetres) / 2);
    const float heading = middle.heading / DegreesPerRadian;
    const float slope = middle.pitch / DegreesPerRadian;
    // A road's length runs along its slope: 2 m at 60 degrees cover 1 m of ground and climb 1.73
    // m. A gap's length is already over the ground.
    const float overGround = (toMetres - fromMetres) * (gap ? 1.0f : std::cos(slope));
    return Vec3(std::sin(heading), std::tan(slope), std::cos(heading)) * overGround;
}

}  // namespace Engine
