#pragma once

#include "engine/render/cameras/camera_body.h"

namespace Engine {

/// Trails its target along the way it travels, not the way it points, so rolls and spins leave the view
/// steady. Only direction and height are damped: no speed leaves the camera behind.
class ChaseBody : public CameraBody {
public:
    static void Describe(Type<ChaseBody>& type);

    void Cut(const Pose& target) override;
    Placement Follow(const Pose& target, float seconds) override;

    // From the target, with z along its way.
    Vec3 followOffset{0.0f, 3.1f, -7.7f};
    Vec3 aimOffset{0.0f, 1.1f, 6.0f};

    // Seconds in which about two thirds of a change are made up.
    float turnDamping = 0.18f;
    float slopeDamping = 0.4f;
    float heightDamping = 0.12f;
    float speedDamping = 0.5f;

    float slopeShare = 0.75f;  ///< How much of a climb or descent the view tilts with.

    float fullSpeed = 90.0f;  ///< Metres a second at which the next two are in full force.
    float widening = 12.0f;   ///< Degrees.
    float pullBack = 0.4f;    ///< Metres.

private:
    struct Motion {
        Vec3 position;
        float heading = 0.0f;  ///< Degrees.
        float slope = 0.0f;    ///< Degrees, positive uphill.
        float speed = 0.0f;
        float climbRate = 0.0f;
        float heightLag = 0.0f;  ///< Metres by which the camera has yet to follow a bump.
    };

    void Steer(const Quat& attitude, const Vec3& velocity, float seconds);
    void AbsorbBumps(float climbRate, float seconds);

    Motion motion_;
};

}  // namespace Engine
