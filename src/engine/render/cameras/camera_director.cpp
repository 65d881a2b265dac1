#include "engine/render/cameras/camera_director.h"

#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

namespace Engine {
namespace {

Shot Between(const Shot& from, const Shot& to, float factor) {
    return {Blend(from.position, to.position, factor), Blend(from.rotation, to.rotation, factor),
            Blend(from.fieldOfView, to.fieldOfView, factor)};
}

}  // namespace

void CameraDirector::Describe(Type<CameraDirector>& type) {
    type.Needs<Camera>();
    type.Field("blendTime", &CameraDirector::blendTime).Range(0.0f, 5.0f);
}

void CameraDirector::OnLateFrame() {
    const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
    if (!foremost) return;
    if (foremost != live_) SwitchTo(foremost);

    Shot shot = live_->Advance(Time::Delta());
    blendLeft_ = blendTime > 0.0f ? Clamp01(blendLeft_ - Time::Delta() / blendTime) : 0.0f;
    if (IsBlending()) {
        if (leaving_ && leaving_->IsRunning()) leavingShot_ = leaving_->Advance(Time::Delta());
        shot = Between(shot, leavingShot_, glm::smoothstep(0.0f, 1.0f, blendLeft_));
    }
    shown_ = shot;
    Object().SetPositionAndRotation(shot.position, shot.rotation);
    Object().Get<Camera>()->fieldOfView = shot.fieldOfView;
}

void CameraDirector::SwitchTo(Ref<VirtualCamera> camera) {
    if (shown_) {
        leaving_ = IsBlending() ? nullptr : live_;  // A blend that is cut short goes on from where it stands.
        leavingShot_ = *shown_;
        blendLeft_ = 1.0f;
    }
    live_ = camera;
}

}  // namespace Engine
