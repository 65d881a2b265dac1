/*
 * Generates cylinders, spheres and tori by the same method: a form is a row of loops with equal
 * numbers of points, and a skin of quads joins each loop to the next. Open ends may be closed with
 * caps. The order of the loops decides which way the faces look, so Build lists them from bottom
 * to top, or along the tube. Counts are checked before a circle is made, since they serve as
 * divisors.
 */
#include "engine/mesh/shapes/round_shapes.h"

#include "engine/core/random.h"
#include "engine/mesh/expect_within.h"

namespace Engine {
namespace {

constexpr int MostSides = 64;

/// Seen from beyond the last of several loops, each runs clockwise.
using Loop = std::vector<Vec3>;

/// About the y axis. Half a step of `phase` puts a side, not a corner, in front.
Loop Circle(float radius, float y, int sides, float phase = 0.5f) {
    // Angle 0 lies on +z and grows towards +x. With 4 sides and the default phase the corners fall
    // at 45, 135, 225 and 315 degrees, so a flat side faces +z.
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * (static_cast<float>(i) + phase) / static_cast<float>(sides);
        loop.emplace_back(radius * std::sin(angle), y, radius * std::cos(angle));
    }
    return loop;
}

// Joins points by index, so the loops must have equal sizes; `low.size()` bounds the access to
// both. The modulo closes the band: with 12 points, point 11 is joined to point 0. A row of n
// loops gives n - 1 bands.
void AddSkin(MeshBuilder& builder, const std::vector<Loop>& loops, const Color& color) {
    for (std::size_t ring = 1; ring < loops.size(); ++ring) {
        const Loop& low = loops[ring - 1];
        const Loop& high = loops[ring];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            builder.AddQuad(low[next], high[next], high[i], low[i], color);
        }
    }
}

// Closes both ends with a fan from point 0, which suits convex loops; 6 points give 4 triangles an
// end. The two ends use opposite corner orders, because their outsides face opposite ways.
void AddCaps(MeshBuilder& builder, const std::vector<Loop>& loops, const Color& color) {
    const Loop& first = loops.front();
    const Loop& last = loops.back();
    for (std::size_t i = 2; i < first.size(); ++i) {
        builder.AddTriangle(first[0], first[i], first[i - 1], color);
        builder.AddTriangle(last[0], last[i - 1], last[i], color);
    }
}

}  // namespace

void CylinderMesh::Describe(Type<CylinderMesh>& type) {
    type.Inherits<Primitive>();
    type.Field("radius", &CylinderMesh::radius);
    type.Field("topScale", &CylinderMesh::topScale);
    type.Field("height", &CylinderMesh::height);
    type.Field("sides", &CylinderMesh::sides);
    type.Field("capped", &CylinderMesh::capped);
}

void CylinderMesh::Build(MeshBuilder& builder) const {
    ExpectWithin("sides", sides, 3, MostSides);
    // With a topScale of 0 the upper loop shrinks to a point but keeps its `sides` entries, which
    // AddSkin needs to pair the loops.
    const std::vector loops{Circle(radius, -height / 2, sides), Circle(radius * topScale, height / 2, sides)};
    AddSkin(builder, loops, color);
    if (capped) AddCaps(builder, loops, color);
}

void SphereMesh::Describe(Type<SphereMesh>& type) {
    type.Inherits<Primitive>();
    type.Field("radius", &SphereMesh::radius);
    type.Field("sides", &SphereMesh::sides);
    type.Field("rings", &SphereMesh::rings);
    type.Field("roughness", &SphereMesh::roughness).Range(0.0f, 0.5f);
    type.Field("seed", &SphereMesh::seed);
}

void SphereMesh::Build(MeshBuilder& builder) const {
    ExpectWithin("sides", sides, 3, MostSides);
    ExpectWithin("rings", rings, 2, MostSides);
    RandomStream random(static_cast<std::uint64_t>(seed));
    // The poles are loops of radius 0, so that the skin closes there without caps. They are left
    // out of the roughening, which would pull their coinciding points apart.
    std::vector<Loop> loops{Circle(0.0f, -radius, sides)};
    // With 8 rings this adds 7 loops between the poles, 9 in total for 8 bands. Ring 4 has an
    // angle of 90 degrees and is the equator.
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = Pi * static_cast<float>(ring) / static_cast<float>(rings);
        // Each ring is turned half a step further, which makes the facets even triangles.
        const float phase = 0.5f * static_cast<float>(ring);
        Loop& loop =
            loops.emplace_back(Circle(radius * std::sin(angle), -radius * std::cos(angle), sides, phase));
        // Scaling about the centre moves a point in or out along its own radius. The points draw
        // from the stream in a fixed order, so changing `sides` or `rings` also changes which draw
        // a point gets.
        for (Vec3& point : loop) point *= 1.0f + random.Range(-roughness, roughness);
    }
    loops.push_back(Circle(0.0f, radius, sides));
    AddSkin(builder, loops, color);
}

void TorusMesh::Describe(Type<TorusMesh>& type) {
    type.Inherits<Primitive>();
    type.Field("radius", &TorusMesh::radius);
    type.Field("tubeRadius", &TorusMesh::tubeRadius);
    type.Field("arc", &TorusMesh::arc).Range(0.0f, 360.0f);
    type.Field("segments", &TorusMesh::segments);
    type.Field("sides", &TorusMesh::sides);
}

void TorusMesh::Build(MeshBuilder& builder) const {
    ExpectWithin("segments", segments, 1, MostSides);
    ExpectWithin("sides", sides, 3, MostSides);
    ExpectWithin("arc", arc, 0.0f, 360.0f);
    std::vector<Loop> loops;
    // One loop more than there are segments, since both ends need one. An arc of 180 runs from 0
    // to 180 degrees with its middle at 90; a full one runs from -90 to 270, where the last loop
    // meets the first.
    for (int i = 0; i <= segments; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(segments);
        const Quat turn = AngleAxis(90.0f + arc * (share - 0.5f), Axis::Forward);
        for (Vec3& point : loops.emplace_back(Circle(tubeRadius, 0.0f, sides)))
            point = turn * (point + Axis::Right * radius);
    }
    AddSkin(builder, loops, color);
    // A full ring has no open ends, so caps would only lie hidden inside the tube.
    if (arc < 360.0f) AddCaps(builder, loops, color);
}

}  // namespace Engine
