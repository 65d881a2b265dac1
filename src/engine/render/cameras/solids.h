#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/module.h"
#include "engine/scene/layer.h"

namespace Engine {

/// Where a moving ball first touches a solid.
struct SolidTouch {
    Vec3 point;      ///< On the solid's surface, in world space.
    float distance;  ///< How far the ball's centre had come, in metres.
};

/// Whether a sweep meets the opaque surfaces that are drawn without a collider, as well as the colliders.
enum class Drawn { Ignore, Meet };

/// What the cameras know of the world that they cannot see through: every collider on the layers asked,
/// triggers too, met from either side, and where asked every opaque surface drawn on them without a
/// collider. They cannot see the physics, which lies beside them in the layers, so whoever holds both
/// hands in the way to ask; without one, nothing stands in a camera's way.
class Solids : public Module<Solids> {
public:
    /// Sweeps a ball of `radius` metres from `origin` along the unit `direction`, over at most `length`,
    /// against the solids on `layers`. Solids that the ball starts in touch with are not seen.
    using Sweeper = std::optional<SolidTouch> (*)(const Vec3& origin, float radius, const Vec3& direction,
                                                  float length, LayerMask layers, Drawn drawn);

    explicit Solids(Sweeper sweeper = nullptr) : sweeper_(sweeper) {}

    static std::optional<SolidTouch> Sweep(const Vec3& origin, float radius, const Vec3& direction,
                                           float length, LayerMask layers, Drawn drawn) {
        Solids& solids = Current();
        ++solids.sweeps_;
        return solids.sweeper_ ? solids.sweeper_(origin, radius, direction, length, layers, drawn)
                               : std::nullopt;
    }

    /// How many sweeps have been asked for since the engine started.
    static std::int64_t SweepCount() { return Current().sweeps_; }

private:
    Sweeper sweeper_;
    std::int64_t sweeps_ = 0;
};

}  // namespace Engine
