/*
 * Builds a grid of land heights fitted around a route, then turns it into flat-shaded triangles of
 * land and water. The route is walked in short steps, and each station marks the distance, the
 * highest ground and, if wanted, the lowest ground near it; the marks are then spread outwards at
 * limited slopes. Grid points mix noise with these limits, and facets are cut at the water level
 * and coloured. The height grid outlives loading because the height and slope queries read it, so
 * they have to wait until loading is done.
 */
#include "engine/mesh/landscape/terrain_mesh.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/mesh/expect_within.h"
#include "engine/mesh/landscape/noise.h"

namespace Engine {
namespace {

// Starts the survey's fields. Left in the ceiling it never limits the land, and left in the
// negated depth it never raises it.
constexpr float Unbounded = 1e9f;
constexpr float SurveyStep = 6.0f;
constexpr float EmbankmentFall = 0.4f;  // Metres a metre.

/// What a straight cut leaves of a triangle.
struct Polygon {
    void Add(const Vec3& corner) { corners[count++] = corner; }

    // Four are enough: a line that cuts a triangle leaves three corners on one side and four on
    // the other, the two shore points included.
    std::array<Vec3, 4> corners;
    std::size_t count = 0;
};

/// Its dry share, and the water's surface over the rest.
std::pair<Polygon, Polygon> CutAtShore(const HeightField::Triangle& facet, float waterLevel) {
    Polygon land;
    Polygon water;
    for (std::size_t i = 0; i < facet.size(); ++i) {
        const Vec3& corner = facet[i];
        const Vec3& next = facet[(i + 1) % facet.size()];
        // A corner exactly at the water level counts as wet.
        const bool isDry = corner.y > waterLevel;
        (isDry ? land : water).Add({corner.x, std::max(corner.y, waterLevel), corner.z});
        if (isDry == (next.y > waterLevel)) continue;
        // The ends lie on different sides of the level, so the divisor is not zero. From 6 down to
        // -2 with water at 0, the share is -6 / -8 = 0.75.
        const Vec3 shore = Blend(corner, next, (waterLevel - corner.y) / (next.y - corner.y));
        // Both parts take the shore points in the order of the walk, so both keep the facet's
        // winding.
        land.Add(shore);
        water.Add(shore);
    }
    return {land, water};
}

}  // namespace

/// What the route asks of each point of the land.
struct TerrainMesh::Corridor {
    HeightField distance;  ///< From the route.
    HeightField ceiling;
    HeightField depth;  ///< The least height, negated, so that it spreads as the ceiling does.
};

void TerrainMesh::Describe(Type<TerrainMesh>& type) {
    type.Field("route", &TerrainMesh::route);
    type.Field("reach", &TerrainMesh::reach);
    type.Field("cell", &TerrainMesh::cell);
    type.Field("seed", &TerrainMesh::seed);
    type.Heading("Relief");
    type.Field("level", &TerrainMesh::level);
    type.Field("hillHeight", &TerrainMesh::hillHeight);
    type.Field("hillSize", &TerrainMesh::hillSize);
    type.Field("ridgeHeight", &TerrainMesh::ridgeHeight);
    type.Field("ridgeSize", &TerrainMesh::ridgeSize);
    type.Field("ridgeDistance", &TerrainMesh::ridgeDistance);
    type.Heading("Around the Road");
    type.Field("clearance", &TerrainMesh::clearance);
    type.Field("gapDepth", &TerrainMesh::gapDepth);
    type.Field("clearWidth", &TerrainMesh::clearWidth);
    type.Field("valleySlope", &TerrainMesh::valleySlope);
    type.Field("meetsRoad", &TerrainMesh::meetsRoad);
    type.Heading("Colours");
    type.Field("colors", &TerrainMesh::groundColors);
    type.Field("cliffColor", &TerrainMesh::cliffColor);
    type.Field("cliffSlope", &TerrainMesh::cliffSlope);
    type.Field("mottle", &TerrainMesh::mottle);
    type.Field("waterLevel", &TerrainMesh::waterLevel);
    type.Field("waterColor", &TerrainMesh::waterColor);
}

void TerrainMesh::OnLoaded() {
    Check();
    const Corridor corridor = Survey();
    // Copied for its grid alone, as the loop overwrites every height. It has to come first because
    // Shape asks this grid where its points are.
    heights_ = corridor.ceiling;
    for (int row = 0; row < heights_.Rows(); ++row) {
        for (int column = 0; column < heights_.Columns(); ++column)
            heights_.At(column, row) = Shape(corridor, column, row);
    }

    MeshBuilder builder(*this);
    // Six is two uncut triangles a cell. A facet cut by the shore takes nine vertices instead of
    // three, so this is an estimate and not a limit.
    builder.Reserve(6 * static_cast<std::size_t>(heights_.Rows() * heights_.Columns()));
    RandomStream random(static_cast<std::uint64_t>(seed));
    for (int row = 0; row + 1 < heights_.Rows(); ++row) {
        for (int column = 0; column + 1 < heights_.Columns(); ++column) {
            // The grid is a rectangle around the whole route; this leaves out the cells whose
            // first corner is too far from it.
            if (corridor.distance.At(column, row) > reach) continue;
            for (const HeightField::Triangle& facet : heights_.TrianglesOf(column, row))
                AddFacet(builder, facet, random.Range(-mottle, mottle));
        }
    }
}

float TerrainMesh::HeightAt(const Vec3& point) const {
    return std::max(waterLevel, heights_.Sample({point.x, point.z}));
}

float TerrainMesh::SlopeAt(const Vec3& point) const {
    const float here = HeightAt(point);
    // The neighbours are a metre away, so the differences are slopes along two axes: 0.6 and 0.8
    // combine to 1, which is 45 degrees. Open water comes out level.
    const float rise =
        std::hypot(HeightAt(point + Axis::Right) - here, HeightAt(point + Axis::Forward) - here);
    return std::atan(rise) * DegreesPerRadian;
}

void TerrainMesh::Check() const {
    ExpectWithin("reach", reach, 10.0f, 10'000.0f);
    ExpectWithin("cell", cell, 2.0f, 500.0f);
    // Shape divides by both sizes, so neither may be zero; the slope's upper limit below 90
    // degrees keeps its tangent finite.
    ExpectWithin("hillSize", hillSize, 1.0f, 10'000.0f);
    ExpectWithin("ridgeSize", ridgeSize, 1.0f, 10'000.0f);
    ExpectWithin("clearWidth", clearWidth, 0.0f, 10 * cell);
    ExpectWithin("valleySlope", valleySlope, 1.0f, 85.0f);
}

TerrainMesh::Corridor TerrainMesh::Survey() const {
    std::vector<std::pair<Pose, bool>> stations;
    // Runs one step further so that the end is covered: a length of 20 gives stations at 0, 6, 12,
    // 18 and 24.
    for (float distance = 0.0f; route && distance < route->Length() + SurveyStep; distance += SurveyStep)
        stations.emplace_back(route->PoseAt(distance), route->IsGapAt(distance));

    Bounds area;
    if (!route) area.Include({});
    for (const auto& [pose, isGap] : stations) area.Include(pose.position);
    const HeightField open(Vec2(area.min.x, area.min.z) - reach, Vec2(area.max.x, area.max.z) + reach, cell,
                           Unbounded);

    Corridor corridor{open, open, open};
    // Without a route, distances count from the origin, so the reach and the ridges still have
    // something to go by.
    if (!route) corridor.distance.Press({}, cell, 0.0f, 1.0f);
    for (const auto& [pose, isGap] : stations) MakeWay(corridor, pose, isGap);
    // Spreading waits until every station has left its mark. A rise of one metre a metre turns the
    // zeros along the route into distances from it.
    corridor.distance.LimitRise(1.0f);
    corridor.ceiling.LimitRise(std::tan(valleySlope / DegreesPerRadian));
    corridor.depth.LimitRise(EmbankmentFall);
    return corridor;
}

void TerrainMesh::MakeWay(Corridor& corridor, const Pose& road, bool isGap) const {
    const Vec2 place{road.position.x, road.position.z};
    const Vec3 toEdge = road.rotation * Axis::Right * clearWidth * road.scale.x;
    // Measured from the lower edge of a banked road: at a height of 20, an edge 6 lower and a
    // clearance of 4 put the ground at 10. A jump uses the larger of its two depths.
    const float ground =
        road.position.y - std::abs(toEdge.y) - (isGap ? std::max(gapDepth, clearance) : clearance);
    // Wide enough to take in every corner of every facet that reaches under the clear width.
    const float radius = glm::length(toEdge) + std::sqrt(2.0f) * cell + SurveyStep / 2;
    corridor.distance.Press(place, radius, 0.0f, 1.0f);
    corridor.ceiling.Press(place, radius, ground);
    // Land under a jump is never raised, or it would fill the gap.
    if (meetsRoad && !isGap) corridor.depth.Press(place, radius, -ground);
}

float TerrainMesh::Shape(const Corridor& corridor, int column, int row) const {
    const Vec2 place = heights_.PlaceOf(column, row);
    const float distance = corridor.distance.At(column, row);
    // Goes from 0 to 1 between two distances: with 90 and 380, a point 235 m away gets 0.5.
    const auto grown = [&](float from, float to) { return Clamp01((distance - from) / (to - from)); };
    const float hills = hillHeight * RollingNoise(place / hillSize, seed);
    const float ridges =
        ridgeHeight * RidgedNoise(place / ridgeSize, seed) * grown(ridgeDistance.x, ridgeDistance.y);

    // Cuttings and embankments take on the hills' relief as they leave the road, or they would be planes.
    const float relief = hills * grown(clearWidth + 2 * cell, clearWidth + 2 * cell + hillSize / 2);
    // Subtracting the negated depth gives the embankment's height, so low land is lifted to it
    // while higher hills stay.
    const float raised = std::max(level + hills, relief - corridor.depth.At(column, row)) + ridges;
    // The ceiling is applied last so that neither hills nor ridges can break the clearance. Relief
    // is taken off whatever its sign, so it only ever lowers the ceiling.
    return std::min(raised, corridor.ceiling.At(column, row) - std::abs(relief));
}

void TerrainMesh::AddFacet(MeshBuilder& builder, const HeightField::Triangle& facet, float shade) const {
    const auto fill = [&](const Polygon& polygon, const Color& color) {
        const auto& corners = polygon.corners;
        // A fan about the first corner, which suits these convex shapes; an empty part adds
        // nothing.
        for (std::size_t i = 2; i < polygon.count; ++i)
            builder.AddTriangle(corners[0], corners[i - 1], corners[i], color.WithAlpha(1.0f));
    };
    const auto [land, water] = CutAtShore(facet, waterLevel);
    fill(land, LandColorOf(facet) * (1.0f + shade));
    fill(water, waterColor * (1.0f + shade / 2));
}

Color TerrainMesh::LandColorOf(const HeightField::Triangle& facet) const {
    constexpr float CliffOnset = 8.0f;  // Degrees over which the ground's colour gives way.
    const float slope = Angle(FaceNormal(facet[0], facet[1], facet[2]), Axis::Up);
    const Color ground = groundColors.Evaluate((facet[0].y + facet[1].y + facet[2].y) / 3);
    // The share runs from 0 at 32 degrees through 0.5 at 36 to 1 at 40, for a cliff slope of 36.
    return Blend(ground, cliffColor, (slope - cliffSlope) / CliffOnset + 0.5f);
}

}  // namespace Engine
