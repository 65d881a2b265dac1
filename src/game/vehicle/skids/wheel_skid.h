#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/vehicle/skids/skidmarks.h"
#include "game/vehicle/skids/tire_smoke.h"

namespace Corvane {

/// Turns one wheel's skid into marks, smoke and the looping sound of the audio source beside it.
///
/// It hangs from the spinning wheel mesh and puts its smoke one radius above itself, so a template that
/// lies one radius below the origin keeps the smoke at the hub.
class WheelSkid : public Engine::Component {
public:
    static void Describe(Engine::Type<WheelSkid>& type);

    void SkidLogic();

    Engine::Ref<Skidmarks> skidmarks;
    Engine::Ref<TireSmoke> smoke;

    // The controller writes these.
    float radius = 0.0f;
    float skidTotal = 0.0f;  ///< 0 to 1.
    Engine::Vec3 skidPoint;
    Engine::Vec3 normal;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { SkidLogic(); }
    /// Marks the way from `from` to `skidPoint`, short of its end, when it is too long for one section.
    void LayTrackSince(const Engine::Vec3& from, float intensity);

    Engine::Ref<Engine::AudioSource> skidSound;
    int lastSkid = Skidmarks::NoSection;
    Engine::Vec3 lastPoint;  ///< `skidPoint` of the step before.
};

}  // namespace Corvane
