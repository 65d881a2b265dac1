#pragma once

#include "engine/core/bounds.h"
#include "engine/render/cameras/framing.h"
#include "engine/render/stage.h"

namespace Engine {

/// A point of view for the CameraDirector to show. A ChaseBody or OrbitalBody beside it moves it;
/// without one it stays where its object is put. When what it follows is put somewhere else, as a
/// respawn does, the body and the LineOfSight start afresh there.
class VirtualCamera : public Staged<VirtualCamera> {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The one with the highest priority and, among equals, the last to be enabled. Empty if none runs.
    static Ref<VirtualCamera> Foremost();

    /// Moves on by that much game time. After a frame without this call it starts afresh.
    Framing Advance(float seconds);

    int priority = 10;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;    ///< When empty, a camera with a body looks at what it follows.
    float fieldOfView = 60.0f;  ///< Vertical, in degrees.

private:
    Framing Compose(float seconds);
    /// Whether what it follows was put at `position` rather than went there since the last frame.
    bool IsJump(const Vec3& position, float seconds) const;

    Ref<SceneObject> followed_;
    std::uint64_t followedInFrame_ = 0;
    Vec3 followedAt_;
    Bounds followedBody_;  ///< About what is drawn of it, in its own space, as it was when last cut to.
};

}  // namespace Engine
