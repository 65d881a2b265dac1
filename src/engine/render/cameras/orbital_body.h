#pragma once

#include "engine/render/cameras/camera_body.h"

namespace Engine {

/// Holds the camera on a level circle about its target.
class OrbitalBody : public CameraBody {
public:
    static void Describe(Type<OrbitalBody>& type);

    void Cut(const Pose& target) override;
    Placement Follow(const Pose& target, float seconds) override;

    /// Degrees round the circle, clockwise from above, from the way the target faced when the camera went
    /// live.
    float horizontalAxisValue = 0.0f;
    Vec3 followOffset{0.0f, 3.0f, -8.0f};  ///< Where the camera is at an axis value of 0.
    /// Degrees a second at most that the camera goes round, however fast the axis value moves, so that a
    /// view from above turns rather than spins.
    float fastestTurn = 180.0f;

private:
    float heading_ = 0.0f;
    float turned_ = 0.0f;  ///< Degrees round the circle where the camera is, on its way to the axis value.
};

}  // namespace Engine
