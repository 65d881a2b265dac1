#pragma once

#include "game/vehicle/boost/boost.h"

namespace Mirel::Utility {

/// The timed boost that pickups grant. With BoostType::Exponential its power falls evenly to zero.
class ZarkoNitroBoost : public Boost {
public:
    static void Describe(Engine::Type<ZarkoNitroBoost>& type);

    /// Afterwards exactly `seconds` remain, whether or not a boost was running.
    void ActivateBoost(float seconds) { StartBoost(seconds); }

    /// Both keep their last values after a boost has run out.
    float GetRemainingTime() const { return boostTimer; }
    float GetTotalDuration() const { return currentBoostDuration; }

    /// Puts a saved boost back, or clears it, without events and without the start and end sounds.
    void RestoreState(bool boosting, float timer, float duration);

    BoostEvents boostEvents;

private:
    void OnFirstFrame() override { SetUp(boostEvents); }
    void OnPhysicsStep() override { HandleBoostLogic(); }

    void StartBoost(float duration);
    void HandleBoostLogic();
    float PowerFactor() const;

    float currentBoostDuration = 0.0f;
};

}  // namespace Mirel::Utility
