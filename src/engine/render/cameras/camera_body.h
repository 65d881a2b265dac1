#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Carries the VirtualCamera beside it along with that camera's `follow` target.
class CameraBody : public Component {
public:
    /// Both offsets are in world axes.
    struct Placement {
        Vec3 offset;            ///< From the followed target to the camera.
        Vec3 aimOffset;         ///< From the target that is looked at to the point in the middle of the view.
        float widening = 0.0f;  ///< Degrees added to the field of view.
    };

    /// Starts afresh on the target, with no memory of where it was.
    virtual void Cut(const Pose& target) = 0;

    /// `seconds` of game time have passed, which may be none.
    virtual Placement Follow(const Pose& target, float seconds) = 0;

    /// Degrees to the right of the z axis, seen from above.
    static float HeadingOf(const Vec3& direction) {
        return std::atan2(direction.x, direction.z) * DegreesPerRadian;
    }
};

}  // namespace Engine
