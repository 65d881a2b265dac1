#include "game/vehicle/skids/wheel_skid.h"

using namespace Engine;

namespace Corvane {
namespace {

constexpr float SmokeThreshold = 0.4f;

}  // namespace

void WheelSkid::Describe(Type<WheelSkid>& type) {
    type.Field("skidmarks", &WheelSkid::skidmarks).Hidden();
    type.Field("smoke", &WheelSkid::smoke).Required();
    type.Field("radius", &WheelSkid::radius).Hidden();
    type.Field("skidTotal", &WheelSkid::skidTotal).Hidden();
    type.Field("skidPoint", &WheelSkid::skidPoint).Hidden();
    type.Field("normal", &WheelSkid::normal).Hidden();
}

void WheelSkid::OnFirstFrame() {
    smoke->Object().SetLocalPosition(Axis::Up * radius);
    skidSound = Object().Get<AudioSource>();
    if (!skidSound) return SwitchOffWithError("its object has no AudioSource");
    skidSound->mute = true;
    skidSound->Play();
}

void WheelSkid::SkidLogic() {
    const float intensity = Clamp01(skidTotal);
    // An intensity of 0 adds no mark and ends the strip.
    lastSkid = skidmarks->AddSkidMark(skidPoint, normal, intensity, lastSkid);

    if (smoke && intensity > SmokeThreshold) {
        smoke->playSmoke();
        skidSound->mute = false;
        skidSound->volume = intensity / 3.0f;
    } else if (smoke) {
        smoke->stopSmoke();
        skidSound->mute = true;
    } else if (intensity == 0.0f) {
        skidSound->mute = true;
    }
}

}  // namespace Corvane
