#include "engine/app/seen_solids.h"

#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/line_of_sight.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Whether the eye cannot see through `renderer`, and only it says so: what has a collider of its own is
/// met through the physics.
bool IsBareSolid(const MeshRenderer& renderer, LayerMask layers) {
    const SceneObject& object = renderer.Object();
    return layers.Contains(object.layer) && renderer.ShownMaterial().blending == Blending::Opaque &&
           !object.Get<Collider>();
}

}  // namespace

void PrepareSeenSolids() {
    // The finish orbit waits inactive until the race ends.
    LayerMask layers{0};
    for (const auto& sight : World::FindAll<LineOfSight>(Search::IncludeInactive)) {
        if (sight->meetsDrawn) layers.bits |= sight->solidLayers.bits;
    }
    for (MeshRenderer* renderer : Stage::All<MeshRenderer>()) {
        if (IsBareSolid(*renderer, layers)) Physics::PrepareMesh(renderer->ShownMesh());
    }
}

std::optional<SolidTouch> SweepSeenSolids(const Vec3& origin, float radius, const Vec3& direction,
                                          float length, LayerMask layers, Drawn drawn) {
    // Triggers count: a hazard or the land lets the car in, but the eye cannot see through it. So do the
    // backs of faces, since a panel may turn its back to the target.
    std::optional<CastHit> first =
        Physics::SphereCast(origin, radius, direction, length, layers, Triggers::Hit, Faces::Both);
    if (drawn == Drawn::Meet) {
        for (MeshRenderer* renderer : Stage::All<MeshRenderer>()) {
            if (!IsBareSolid(*renderer, layers)) continue;
            const float reach = first ? first->distance : length;
            if (auto hit = Physics::SphereCastMesh(renderer->ShownMesh(), renderer->Object().WorldPose(),
                                                   origin, radius, direction, reach, Faces::Both))
                first = hit;
        }
    }
    if (!first) return {};
    return SolidTouch{first->point, first->distance};
}

}  // namespace Engine
