/*
 * Turns a list of points into closed outlines and coloured edges, with a mirrored second half on
 * request.
 */
#include "engine/mesh/routes/profile.h"

#include "engine/mesh/expect_within.h"

namespace Engine {

void ProfilePoint::Describe(Type<ProfilePoint>& type) {
    type.Field("at", &ProfilePoint::at);
    type.Field("color", &ProfilePoint::color);
    type.Field("stripe", &ProfilePoint::stripe);
    type.Field("stripeLength", &ProfilePoint::stripeLength);
}

const Color& ProfilePoint::ColorAt(float distance) const {
    // With a stripe length of 3, distance 4 falls in stretch 1 and is striped, while 7 falls in
    // stretch 2 and is not. A clear stripe skips the division.
    return stripe.a > 0.0f && FloorToInt(distance / stripeLength) % 2 == 1 ? stripe : color;
}

void Profile::Describe(Type<Profile>& type) {
    type.Field("points", &Profile::points);
    type.Field("mirrored", &Profile::mirrored);
    type.Field("capColor", &Profile::capColor);
}

void Profile::OnLoaded() {
    if (points.size() < 2 || points.size() > 64)
        throw ContentError("field 'points': expected 2 to 64 of them");
    const Vec2 flip{-1, 1};
    outlines_.resize(mirrored ? 2 : 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Edge edge{points[i].at, points[(i + 1) % points.size()].at, points[i]};
        ExpectWithin("at", glm::length(edge.from), 0.0f, 1000.0f);
        outlines_[0].push_back(edge.from);
        // Flipping reverses the direction of travel, so points go in at the front to restore it.
        if (mirrored) outlines_[1].insert(outlines_[1].begin(), edge.from * flip);

        // An edge on the mirror line would be a wall inside the joined halves. Its points stay in
        // the outlines.
        const bool isSeam = mirrored && edge.from.x == 0.0f && edge.to.x == 0.0f;
        if (isSeam || edge.from == edge.to || edge.look.color.a <= 0.0f) continue;
        edges_.push_back(edge);
        if (mirrored) edges_.push_back({edge.to * flip, edge.from * flip, edge.look});
    }
}

}  // namespace Engine
