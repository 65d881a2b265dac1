#pragma once

#include <vector>

#include "engine/physics/simulation/solid_index.h"

namespace Engine {

/// A body's solid colliders, as boxes and spheres in its own axes.
class Hull {
public:
    struct Piece {
        Collider* collider;
        Form form;

        Form At(const Pose& bodyPose) const { return {form.kind, bodyPose * form.pose}; }
    };

    /// Takes them as they are now. `bodyPose` has no scale.
    void Gather(const SolidIndex& index, const Body& body, const Pose& bodyPose);

    const std::vector<Piece>& Pieces() const { return pieces_; }

    /// Around all the pieces; a cube of one metre when there are none.
    const Bounds& LocalBounds() const { return bounds_; }

    /// In world space, as it goes straight from `start` by `travel` and strays by up to `sway` metres.
    Bounds SweptBounds(const Pose& start, const Vec3& travel, float sway) const;

    /// Half the least thickness of any piece.
    float Slimness() const { return slimness_; }

    /// No point of it lies further from this one, which is in its own axes.
    float ReachFrom(const Vec3& point) const;

private:
    std::vector<Piece> pieces_;
    Bounds bounds_;
    float slimness_ = 0.0f;
};

}  // namespace Engine
