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

private:
    float heading_ = 0.0f;
};

}  // namespace Engine
