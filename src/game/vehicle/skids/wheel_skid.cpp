#include "game/vehicle/skids/wheel_skid.h"

#include "engine/scene/game_time.h"

using namespace Engine;

namespace Corvane {
namespace {

constexpr float SmokeThreshold = 0.4f;

// A wheel above about 39 m/s travels further in one step than a strip may jump between two sections, so
// such a step's track is laid in pieces of this length (metres). A move beyond what a wheel at 150 m/s
// covers in a step is a jump, and still ends the strip.
constexpr float PieceLength = 0.5f;
constexpr float LongestStepTravel = 150.0f * Time::PhysicsStep;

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
    if (lastSkid != Skidmarks::NoSection && intensity > 0.0f) LayTrackSince(lastPoint, intensity);
    // An intensity of 0 adds no mark and ends the strip.
    lastSkid = skidmarks->AddSkidMark(skidPoint, normal, intensity, lastSkid);
    lastPoint = skidPoint;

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

void WheelSkid::LayTrackSince(const Vec3& from, float intensity) {
    const Vec3 travel = skidPoint - from;
    const float length = glm::length(travel);
    if (length <= PieceLength || length > LongestStepTravel) return;
    const int pieces = FloorToInt(length / PieceLength) + 1;
    for (int piece = 1; piece < pieces; ++piece) {
        const float share = static_cast<float>(piece) / static_cast<float>(pieces);
        lastSkid = skidmarks->AddSkidMark(from + travel * share, normal, intensity, lastSkid);
    }
}

}  // namespace Corvane
