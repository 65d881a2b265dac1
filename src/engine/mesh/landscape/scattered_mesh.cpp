/*
 * Places mesh copies on a terrain by trial and error: each try draws a mesh, a size and a spot,
 * then either adds a copy or is used up. The choices come from one random stream started from the
 * seed, so adding, dropping or reordering a draw changes the whole layout. Heights, slope, water
 * level and route are read from the terrain, which therefore has to be loaded first.
 */
#include "engine/mesh/landscape/scattered_mesh.h"

#include "engine/mesh/expect_within.h"

namespace Engine {
namespace {

// Bounds the work when little ground suits: a count of 100 gives at most 800 tries.
constexpr int TriesForEachCopy = 8;

/// About the y axis, whichever way it is turned.
float RadiusOf(const Mesh& mesh) {
    // Measured from the origin, about which a copy is turned, and not from the middle of the
    // bounds: x from -1 to 3 and z from -4 to 2 give 3 and 4, so a radius of 5.
    const Vec3 extent = glm::max(glm::abs(mesh.bounds.min), glm::abs(mesh.bounds.max));
    return std::hypot(extent.x, extent.z);
}

std::size_t MostVerticesOf(const std::vector<AssetRef<Mesh>>& meshes) {
    std::size_t most = 0;
    for (const AssetRef<Mesh>& mesh : meshes) most = std::max(most, mesh ? mesh->vertices.size() : 0);
    return most;
}

}  // namespace

void ScatteredMesh::Describe(Type<ScatteredMesh>& type) {
    type.Field("terrain", &ScatteredMesh::terrain).Required();
    type.Field("meshes", &ScatteredMesh::meshes);
    type.Field("count", &ScatteredMesh::count);
    type.Field("seed", &ScatteredMesh::seed);
    type.Heading("Where");
    type.Field("from", &ScatteredMesh::from);
    type.Field("to", &ScatteredMesh::to);
    type.Field("distance", &ScatteredMesh::distance);
    type.Field("heights", &ScatteredMesh::heights);
    type.Field("steepest", &ScatteredMesh::steepest);
    type.Heading("Variety");
    type.Field("scale", &ScatteredMesh::scale);
    type.Field("lift", &ScatteredMesh::lift);
    type.Field("color", &ScatteredMesh::color);
    type.Field("mottle", &ScatteredMesh::mottle);
}

void ScatteredMesh::OnLoaded() {
    ExpectWithin("count", count, 0, 10'000);
    ExpectWithin("distance", distance.y, 0.0f, terrain->reach);
    ExpectWithin("distance", distance.x, 0.0f, distance.y);
    // The draw below needs at least one mesh to choose from.
    if (meshes.empty()) throw ContentError("field 'meshes': is required");

    MeshBuilder builder(*this);
    builder.Reserve(static_cast<std::size_t>(count) * MostVerticesOf(meshes));
    RandomStream random(static_cast<std::uint64_t>(seed));
    for (int tries = count * TriesForEachCopy, left = count; tries > 0 && left > 0; --tries) {
        const AssetRef<Mesh>& mesh =
            meshes[static_cast<std::size_t>(random.Index(static_cast<int>(meshes.size())))];
        const float size = random.Range(scale.x, scale.y);
        const Vec3 ground = PickSpot(random);
        // A refused try has already taken its draws from the stream, and it lowers the tries but
        // not the copies left.
        if (!mesh || !Suits(ground, RadiusOf(*mesh) * size)) continue;

        const Pose pose{ground + Axis::Up * random.Range(lift.x, lift.y),
                        AngleAxis(random.Range(0.0f, 360.0f), Axis::Up), Vec3(size)};
        // Copies are only darkened, by factors from 0.88 to 1 at a mottle of 0.12, and keep the
        // alpha of the colour.
        builder.AddMesh(*mesh, pose, (color * random.Range(1.0f - mottle, 1.0f)).WithAlpha(color.a));
        --left;
    }
}

Vec3 ScatteredMesh::PickSpot(RandomStream& random) const {
    const AssetRef<Route>& route = terrain->route;
    Vec3 spot =
        route ? route->PoseAt(random.Range(route->DistanceOf(from), route->DistanceOf(to))).position : Vec3{};
    // Drawn evenly by distance and not by area, so rings of equal width get equally many tries
    // though the outer ones are larger.
    const float away = random.Range(distance.x, distance.y);
    spot += AngleAxis(random.Range(0.0f, 360.0f), Axis::Up) * Axis::Forward * away;
    spot.y = terrain->HeightAt(spot);
    return spot;
}

bool ScatteredMesh::Suits(const Vec3& ground, float radius) const {
    constexpr float Shore = 0.3f;
    // The terrain's height is never below its water level, so a spot over water lies exactly on it
    // and the margin catches it along with the low shore.
    const bool isWet = ground.y < terrain->waterLevel + Shore && lift.x <= 0.0f;
    if (isWet || ground.y < heights.x || ground.y > heights.y || terrain->SlopeAt(ground) > steepest)
        return false;
    // Another bend may pass closer than the point the spot was drawn from, so the whole route is
    // asked: 14 m and a radius of 3 m need 17 m clear.
    return !terrain->route || !terrain->route->LowestWithin(ground, distance.x + radius);
}

}  // namespace Engine
