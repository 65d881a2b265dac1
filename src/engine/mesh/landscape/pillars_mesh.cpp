#include "engine/mesh/landscape/pillars_mesh.h"

namespace Engine {

void PillarsMesh::Describe(Type<PillarsMesh>& type) {
    type.Inherits<RouteMesh>();
    type.Field("mesh", &PillarsMesh::mesh);
    type.Field("spacing", &PillarsMesh::spacing);
    type.Field("terrain", &PillarsMesh::terrain);
    type.Field("floor", &PillarsMesh::floor);
    type.Field("color", &PillarsMesh::color);
}

void PillarsMesh::OnLoaded() {
    if (!mesh) return;
    MeshBuilder builder(*this);
    for (const float distance : Stations(spacing)) AddPillar(builder, distance);
}

void PillarsMesh::AddPillar(MeshBuilder& builder, float distance) const {
    constexpr float Footing = 3.0f;      // Metres in the ground, for one that stands on a slope.
    constexpr float RoadRadius = 12.0f;  // Another road within this would be hit,
    constexpr float Headroom = 8.0f;     // if it is this far below; otherwise it is the pillar's own.

    const Pose road = route->PoseAt(distance);
    const float foot = (terrain ? terrain->HeightAt(road.position) : floor) - Footing - road.position.y;
    const float lowestRoad = route->LowestWithin(road.position, RoadRadius).value_or(road.position.y);
    if (foot > mesh->bounds.min.y || lowestRoad < road.position.y - Headroom) return;

    // The head is sheared to lie against the sloping road, while the shaft stays plumb.
    const Pose upright = route->PoseBeside(distance, {}, true);
    const Vec3 normal = glm::conjugate(upright.rotation) * road.rotation * Axis::Up;
    Mesh pillar = *mesh;
    for (Vec3& vertex : pillar.vertices) {
        const bool isFoot = vertex.y < mesh->bounds.min.y + 0.01f;
        vertex.x *= road.scale.x * normal.y;
        vertex.y =
            isFoot ? foot : vertex.y - (normal.x * vertex.x + normal.z * vertex.z) / std::max(normal.y, 0.1f);
    }
    builder.AddMesh(pillar, upright, color);
}

}  // namespace Engine
