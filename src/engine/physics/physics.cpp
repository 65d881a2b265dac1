/*
 * Answers sphere casts and steps the bodies, with one `Simulation` behind both. A cast is checked
 * and turned into a `SphereSweep`, which is then tried on what overlaps its region and keeps the
 * first hit. A step audits the solid index, runs the movers, sends the reports that they gathered
 * and drops unused mesh trees, in that order. `Add` and `Remove` keep the movers and the index in
 * line with the bodies and colliders in use.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/form.h"
#include "engine/physics/colliders/mesh_collider.h"
#include "engine/physics/colliders/sphere_collider.h"
#include "engine/physics/geometry/limits.h"
#include "engine/physics/geometry/mesh_tree.h"
#include "engine/physics/geometry/sphere_sweep.h"
#include "engine/physics/simulation/mover.h"
#include "engine/scene/game_time.h"
#include "engine/scene/types/type_registry.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Applies while the game plays; otherwise a step audits as many solids as the index holds.
constexpr std::size_t AuditsPerStep = 4;
constexpr std::size_t UsualCount = 256;

/// A sweep of a sound cast, with a direction of unit length; none for one that can meet nothing.
std::optional<SphereSweep> SweepOf(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                   Faces faces) {
    // An unusable direction becomes zero here, so that the one comparison below turns it away as
    // well.
    const Vec3 heading = IsInWorld(direction) ? Normalized(direction) : Vec3();
    // NaN fails these comparisons, so a radius or distance that is not a number makes no sweep. An
    // infinite distance passes and is cut to `WorldReach` below.
    const bool isSound = IsInWorld(origin) && radius >= 0.0f && radius <= WorldReach && maxDistance >= 0.0f;
    if (!isSound || heading == Vec3()) return {};
    return SphereSweep(origin, radius, heading, std::min(maxDistance, WorldReach), faces);
}

}  // namespace

// Holds the index, the movers and their reports, along with scratch lists that casts reuse to
// avoid allocating each time. Since casts share these lists, two of them must not run at the same
// time.
struct Physics::Simulation {
    Simulation() {
        castSolids.reserve(UsualCount);
        castTriangles.reserve(UsualCount);
    }

    void TryOn(SphereSweep& sweep, const Solid& solid) {
        const Form& form = solid.form;
        if (form.kind == Form::Kind::Sphere)
            sweep.TryBall(form.pose.position, form.pose.scale.x, solid.collider);
        castTriangles.clear();
        // The region is asked for anew for each solid, because it covers only what the sweep could
        // still hit.
        solid.Collect(sweep.Region(), castTriangles);
        for (const Triangle& triangle : castTriangles) sweep.TryTriangle(triangle, solid.collider);
    }

    void TryOn(SphereSweep& sweep, const MeshTree& tree, const Pose& pose) {
        castTriangles.clear();
        tree.Collect(pose, sweep.Region(), castTriangles);
        // A bare mesh has no collider to name, hence the null.
        for (const Triangle& triangle : castTriangles) sweep.TryTriangle(triangle, nullptr);
    }

    SolidIndex index;
    Reports reports;
    // Declared after the index and the reports, to which the movers hold references, so that the
    // movers are destroyed first.
    std::vector<std::unique_ptr<Mover>> movers;
    std::vector<const Solid*> castSolids;
    std::vector<Triangle> castTriangles;
    MeshTrees bareTrees;  ///< Of the meshes cast against without a collider.
};

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}
Physics::~Physics() = default;

std::optional<CastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                           float maxDistance, LayerMask layers, Triggers triggers,
                                           Faces faces) {
    auto sweep = SweepOf(origin, radius, direction, maxDistance, faces);
    if (!sweep) return {};
    Simulation& simulation = *Current().simulation_;
    simulation.index.Find(sweep->Region(), simulation.castSolids);
    // `TryOn` refills `castTriangles` but leaves `castSolids` alone, so this list stays valid
    // throughout the loop.
    for (const Solid* solid : simulation.castSolids) {
        const Collider& collider = *solid->collider;
        if (layers.Contains(collider.Object().layer) && (!collider.isTrigger || triggers == Triggers::Hit))
            simulation.TryOn(*sweep, *solid);
    }
    return sweep->Hit();
}

std::optional<CastHit> Physics::SphereCastMesh(const AssetRef<Mesh>& mesh, const Pose& pose,
                                               const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance, Faces faces) {
    auto sweep = SweepOf(origin, radius, direction, maxDistance, faces);
    // The sweep must be tested first, as its region is read last. The bounds are compared before
    // the tree is asked for, so a mesh out of reach does not cost the building of one.
    if (!sweep || !mesh || !Form{Form::Kind::Mesh, pose, mesh}.WorldBounds().Overlaps(sweep->Region()))
        return {};
    Simulation& simulation = *Current().simulation_;
    const MeshTree* tree = simulation.bareTrees.Of(mesh);
    if (tree) simulation.TryOn(*sweep, *tree, pose);
    return sweep->Hit();
}

void Physics::PrepareMesh(const AssetRef<Mesh>& mesh) {
    Current().simulation_->bareTrees.Of(mesh);
}

std::int64_t Physics::PreparedMeshCount() {
    return Current().simulation_->bareTrees.BuiltCount();
}

void Physics::Step() {
    // In the editor any field may have been changed by hand.
    simulation_->index.Audit(World::IsPlaying() ? AuditsPerStep : simulation_->index.Size());
    for (const auto& mover : simulation_->movers) mover->Step();
    // Sent once all movers are done, so that listeners find the bodies where the step left them,
    // and a body added or removed by a callback does not disturb the loop above.
    simulation_->reports.Send();
    simulation_->bareTrees.DropUnused();
}

void Physics::Interpolate() {
    for (const auto& mover : simulation_->movers) mover->Interpolate(Time::StepFraction());
}

void Physics::Add(Body& body) {
    simulation_->movers.push_back(std::make_unique<Mover>(body, simulation_->index, simulation_->reports));
    // Those that were there before the body took themselves for scenery.
    for (const Ref<Collider>& collider : body.Object().GetAllInChildren<Collider>()) {
        if (!collider->IsRunning()) continue;
        // Taking the collider out and putting it back makes the index enter it afresh, now that
        // its body is known.
        Remove(*collider);
        Add(*collider);
    }
}

void Physics::Remove(Body& body) {
    // A mover refers to its body and must not outlive it.
    std::erase_if(simulation_->movers, [&](const auto& mover) { return mover->Moves(body); });
}

void Physics::Add(Collider& collider) {
    simulation_->index.Add(collider);
}

void Physics::Remove(Collider& collider) {
    simulation_->index.Remove(collider);
}

void Physics::NoteChanged(Collider& collider) {
    simulation_->index.NoteChanged(collider);
}

void RegisterPhysics(TypeRegistry& types) {
    types.Add<Body, BoxCollider, MeshCollider, PhysicsMaterial, SphereCollider>();
}

}  // namespace Engine
