/*
 * Each late frame, moves the object to the framing of the foremost virtual camera and sets the
 * Camera's field of view. When another comes to the fore, `blendLeft_` runs from 1 to 0 while the
 * old framing fades out.
 */
#include "engine/render/cameras/camera_director.h"

#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

namespace Engine {
namespace {

Framing Between(const Framing& from, const Framing& to, float factor) {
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

    Framing framing = live_->Advance(Time::Delta());
    // With a blend time of 0.8, a frame of 0.016 seconds takes off 0.02, so a blend lasts 50 such
    // frames.
    blendLeft_ = blendTime > 0.0f ? Clamp01(blendLeft_ - Time::Delta() / blendTime) : 0.0f;
    if (IsBlending()) {
        // Once the old camera stops running, its last framing stands still for the rest of the
        // blend.
        if (leaving_ && leaving_->IsRunning()) leavingFraming_ = leaving_->Advance(Time::Delta());
        framing = Between(framing, leavingFraming_, glm::smoothstep(0.0f, 1.0f, blendLeft_));
    }
    shown_ = framing;
    Object().SetPositionAndRotation(framing.position, framing.rotation);
    Object().Get<Camera>()->fieldOfView = framing.fieldOfView;
}

void CameraDirector::SwitchTo(Ref<VirtualCamera> camera) {
    // Nothing has been shown before the first camera, so that one appears without a blend.
    if (shown_) {
        leaving_ = IsBlending() ? nullptr : live_;  // A blend that is cut short goes on from where it stands.
        leavingFraming_ = *shown_;
        blendLeft_ = 1.0f;
    }
    live_ = camera;
}

}  // namespace Engine
