#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/module.h"
#include "engine/core/pose.h"
#include "engine/core/ref.h"
#include "engine/scene/assets/asset.h"
#include "engine/scene/layer.h"

namespace Engine {

class Body;
class Collider;
class Mesh;
class TypeRegistry;

/// Where a cast first touched something, in world space.
struct CastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;  ///< How far the ray, or the sphere's centre, had come.
    Ref<Collider> collider;
};

/// Whether a cast sees trigger colliders.
enum class Triggers { Ignore, Hit };

/// Which sides of a collider's faces a cast meets.
enum class Faces { Front, Both };

/// Moves the bodies, reports what they touch and answers casts.
class Physics : public Module<Physics> {
public:
    /// In m/s².
    static constexpr Vec3 Gravity() { return {0.0f, -9.81f, 0.0f}; }

    /// A cast hits surfaces from the front only, and so never a collider that it starts inside of, unless it
    /// is to meet both `faces`: then a panel seen from behind counts too, and the normal faces the cast.
    /// `direction` may have any length but zero.
    static std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                             float maxDistance, LayerMask layers = {},
                                             Triggers triggers = Triggers::Ignore,
                                             Faces faces = Faces::Front);

    /// The same cast against `mesh` standing at `pose`, rather than against the colliders: for a surface
    /// that is drawn without one. A hit on it names no collider.
    static std::optional<CastHit> SphereCastMesh(const AssetRef<Mesh>& mesh, const Pose& pose,
                                                 const Vec3& origin, float radius, const Vec3& direction,
                                                 float maxDistance, Faces faces = Faces::Front);

    /// Makes `mesh` ready to be cast against by `SphereCastMesh`, which would otherwise do it at its first
    /// cast: for a load, whose time the player does not feel. It stays ready for as long as the mesh lives.
    static void PrepareMesh(const AssetRef<Mesh>& mesh);

    /// How many meshes have been made ready for `SphereCastMesh` since the engine started.
    static std::int64_t PreparedMeshCount();

    static std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                          LayerMask layers = {}, Triggers triggers = Triggers::Ignore) {
        return SphereCast(origin, 0.0f, direction, maxDistance, layers, triggers);
    }

    Physics();
    ~Physics();

    /// Simulates one step, then sends the trigger and contact callbacks.
    void Step();

    /// Gives each body its drawn pose, between its last two steps.
    void Interpolate();

private:
    friend class Body;
    friend class Collider;
    struct Simulation;

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChanged(Collider& collider);

    std::unique_ptr<Simulation> simulation_;
};

void RegisterPhysics(TypeRegistry& types);

}  // namespace Engine
