#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

namespace Mirel::Utility {

/// What both boosts share: the push, the effect object and the sounds. Each decides for itself when a boost
/// runs and how its power changes. It takes over the first audio source of its object.
class Boost : public Engine::Component {
public:
    enum class BoostType { Linear, Exponential, CustomCurve };
    friend constexpr auto EnumNames(BoostType) { return std::array{"Linear", "Exponential", "CustomCurve"}; }

    enum class BoostDirection { Forward, Backward, Custom, Velocity };
    friend constexpr auto EnumNames(BoostDirection) {
        return std::array{"Forward", "Backward", "Custom", "Velocity"};
    }

    struct BoostEvents {
        static void Describe(Engine::Type<BoostEvents>& type);

        Engine::WiredEvent OnBoostStartEvent;
        Engine::WiredEvent OnBoostEndEvent;
    };

    bool IsBoosting() const { return isBoosting; }

    Engine::Ref<Engine::Body> vehicleRigidbody;
    Engine::Ref<Corvane::HalvexVehicleController> vehicleController;
    BoostType boostType = BoostType::Linear;
    BoostDirection boostDirection = BoostDirection::Forward;
    Engine::Vec3 customBoostDirection{0, 0, 1};  ///< In the object's axes. Its length scales the force.
    float boostPower = 1000.0f;                  ///< Newtons.
    float maxSpeed = 100.0f;                     ///< m/s.
    float overSpeedBoostMultiplier = 0.5f;
    bool allowBoostInAir = true;
    Engine::Curve boostCurve = Engine::Curve::Line(0, 0, 1, 1);  ///< Over the elapsed share of the boost.
    Engine::Ref<Engine::SceneObject> nitroVfx;
    Engine::AssetRef<Engine::AudioClip> boostStartClip;
    Engine::AssetRef<Engine::AudioClip> boostLoopClip;
    Engine::AssetRef<Engine::AudioClip> boostEndClip;

    Engine::Event<> OnBoostStart;
    Engine::Event<> OnBoostEnd;

protected:
    /// Finds the sound source and the controller, and ties the effect and `events` to the code events.
    /// Only the first call counts.
    void SetUp(const BoostEvents& events);

    void BeginBoost();
    void EndBoost();

    /// Pushes for one physics step with boostPower times `powerFactor`.
    void ApplyBoost(float powerFactor);

    void ShowEffect(bool shown);
    void PlayBoostLoopAudio();
    void StopBoostLoopAudio();

    bool isBoosting = false;
    float boostTimer = 0.0f;  ///< Seconds left.

private:
    Engine::Vec3 Direction() const;
    void PlayBoostStartAudio();
    void PlayBoostEndAudio();

    Engine::Ref<Engine::AudioSource> audioSource;
};

}  // namespace Mirel::Utility
