#pragma once

#include "engine/render/cameras/virtual_camera.h"

namespace Engine {

/// Makes the Camera beside it show the foremost VirtualCamera, blending when that changes.
class CameraDirector : public Component {
public:
    static void Describe(Type<CameraDirector>& type);

    float blendTime = 0.8f;  ///< Seconds of game time.

private:
    void OnLateFrame() override;

    void SwitchTo(Ref<VirtualCamera> camera);
    bool IsBlending() const { return blendLeft_ > 0.0f; }

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> leaving_;  ///< Goes on moving through the blend, for as long as it runs.
    Framing leavingFraming_;
    std::optional<Framing> shown_;
    float blendLeft_ = 0.0f;  ///< 1 to 0.
};

}  // namespace Engine
