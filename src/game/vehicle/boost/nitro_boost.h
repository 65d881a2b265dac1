#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/vehicle/boost/boost.h"
#include "game/vehicle/input/key_lookup.h"
#include "game/vehicle/input/ui_button_zdk.h"

namespace Mirel::Utility {

/// A boost that the player starts, followed by a cooldown of boostDuration + boostCooldown. With
/// BoostType::Exponential its power is multiplied by the seconds that it has run.
class NitroBoost : public Boost {
public:
    enum class ActivationMode { SingleUse, Toggle, Hold };
    friend constexpr auto EnumNames(ActivationMode) { return std::array{"SingleUse", "Toggle", "Hold"}; }

    struct BoostEvents : Boost::BoostEvents {
        static void Describe(Engine::Type<BoostEvents>& type);

        Engine::WiredEvent OnBoostCooldownStartEvent;
        Engine::WiredEvent OnBoostCooldownEndEvent;
    };

    static void Describe(Engine::Type<NitroBoost>& type);

    bool CanBoost() const { return cooldownTimer <= 0.0f && !isBoosting; }
    float GetRemainingBoostTime() const { return boostTimer; }
    float GetRemainingCooldownTime() const { return cooldownTimer; }
    bool IsCooldownActive() const { return isCooldownActive; }

    ActivationMode activationMode = ActivationMode::Hold;
    float boostDuration = 5.0f;   ///< Seconds.
    float boostCooldown = 10.0f;  ///< Seconds.
    std::string activationKey = "LeftShift";
    bool useMobileInput = false;
    Engine::Ref<Corvane::UiButton_ZDK> activationButton;
    BoostEvents boostEvents;

    Engine::Event<> OnBoostCooldownStart;
    Engine::Event<> OnBoostCooldownEnd;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool TakePress();
    void HandleBoostInput();
    void HandleBoostTimers();
    void StartBoost();
    void EndBoost();
    void CoolDown();
    float PowerFactor() const;

    Corvane::KeyLookup keys{*this};
    float cooldownTimer = 0.0f;                      ///< Counts only while no boost runs.
    std::optional<std::uint64_t> pressTakenInFrame;  ///< By a physics step.
    bool isPressWaiting = false;  ///< A press of an earlier frame, which ran no physics step.
    bool isCooldownActive = false;
};

}  // namespace Mirel::Utility
