/*
 * Adds one mesh to this one again and again, at each distance that RouteMesh::Stations returns, so
 * no copy hangs over a gap.
 */
#include "engine/mesh/routes/repeated_mesh.h"

namespace Engine {

void RepeatedMesh::Describe(Type<RepeatedMesh>& type) {
    type.Inherits<RouteMesh>();
    type.Field("mesh", &RepeatedMesh::mesh);
    type.Field("spacing", &RepeatedMesh::spacing);
    type.Field("side", &RepeatedMesh::side);
    type.Field("height", &RepeatedMesh::height);
    type.Field("rotation", &RepeatedMesh::rotation);
    type.Field("scale", &RepeatedMesh::scale);
    type.Field("color", &RepeatedMesh::color);
    type.Field("upright", &RepeatedMesh::upright);
    type.Field("mirrored", &RepeatedMesh::mirrored);
}

void RepeatedMesh::OnLoaded() {
    if (!mesh) return;
    MeshBuilder builder(*this);
    // Multiplied on the right of the road's pose, so rotation and scale act about the copy's own
    // origin before the road places it.
    const Pose own{{}, FromEuler(rotation), scale};
    for (const float distance : Stations(spacing)) {
        builder.AddMesh(*mesh, route->PoseBeside(distance, {side, height}, upright) * own, color);
        if (mirrored)
            builder.AddMesh(*mesh, route->PoseBeside(distance, {-side, height}, upright) * Mirrored(own),
                            color);
    }
}

}  // namespace Engine
