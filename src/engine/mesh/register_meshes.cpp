/*
 * Enters the mesh filter, the shapes, the route types and the landscape types into a registry that
 * the caller owns. The base classes Mesh and RouteMesh are not entered themselves, so a new kind
 * of mesh needs its own entry here.
 */
#include "engine/mesh/register_meshes.h"

#include "engine/mesh/landscape/pillars_mesh.h"
#include "engine/mesh/landscape/scattered_mesh.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/routes/repeated_mesh.h"
#include "engine/mesh/routes/route_placement.h"
#include "engine/mesh/routes/swept_mesh.h"
#include "engine/mesh/shapes/composite_mesh.h"
#include "engine/mesh/shapes/flat_shapes.h"
#include "engine/mesh/shapes/round_shapes.h"
#include "engine/scene/types/type_registry.h"

namespace Engine {

void RegisterMeshes(TypeRegistry& types) {
    types.Add<MeshFilter>();
    types.Add<BoxMesh, WedgeMesh, PlaneMesh, PrismMesh, CylinderMesh, SphereMesh, TorusMesh, CompositeMesh>();
    types.Add<Route, RoutePlacement, Profile, SweptMesh, RepeatedMesh>();
    types.Add<TerrainMesh, ScatteredMesh, PillarsMesh>();
}

}  // namespace Engine
