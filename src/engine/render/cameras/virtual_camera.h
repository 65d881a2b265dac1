#pragma once

#include "engine/render/cameras/framing.h"
#include "engine/render/stage.h"

namespace Engine {

/// A point of view for the CameraDirector to show. A ChaseBody or OrbitalBody beside it moves it;
/// without one it stays where its object is put.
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

    Ref<SceneObject> followed_;
    std::uint64_t followedInFrame_ = 0;
};

}  // namespace Engine
