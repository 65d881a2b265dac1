/*
 * Runs a timed boost: each physics step takes time off, pushes the car and ends the boost when
 * none is left. Starting and restoring both call SetUp first, so neither relies on OnFirstFrame
 * having run. The full length is kept beside the timer because the power depends on the share that
 * remains.
 */
#include "game/vehicle/boost/zarko_nitro_boost.h"

#include "engine/scene/game_time.h"
#include "game/vehicle/boost/boost_fields.h"

using namespace Engine;

namespace Mirel::Utility {

void ZarkoNitroBoost::Describe(Type<ZarkoNitroBoost>& type) {
    BoostFields::DescribeVehicleAndType(type);
    BoostFields::DescribeForce(type);
    BoostFields::DescribeLimits(type);
    BoostFields::DescribeCurveAndEffects(type);
    type.Callable("ActivateBoost", &ZarkoNitroBoost::ActivateBoost);
}

void ZarkoNitroBoost::StartBoost(float duration) {
    // Without a body the component is switched off, and nothing would ever end the boost.
    if (!vehicleRigidbody) return;
    SetUp(boostEvents);
    boostTimer = duration;
    currentBoostDuration = duration;
    BeginBoost();
}

void ZarkoNitroBoost::RestoreState(bool boosting, float timer, float duration) {
    SetUp(boostEvents);
    isBoosting = boosting && timer > 0.0f;
    boostTimer = isBoosting ? timer : 0.0f;
    currentBoostDuration = isBoosting ? duration : 0.0f;
    ShowEffect(isBoosting);
    isBoosting ? PlayBoostLoopAudio() : StopBoostLoopAudio();
}

void ZarkoNitroBoost::HandleBoostLogic() {
    if (!isBoosting) return;
    boostTimer -= Time::PhysicsStep;
    ApplyBoost(PowerFactor());
    if (boostTimer <= 0.0f) EndBoost();
}

float ZarkoNitroBoost::PowerFactor() const {
    // A length of 0 gives full power, which also keeps the division below valid.
    if (boostType == BoostType::Linear || currentBoostDuration <= 0.0f) return 1.0f;
    const float remaining = boostTimer / currentBoostDuration;
    // With 0.5 s left of 2 s, Exponential gives 0.25, while the curve is read at 0.75, the share
    // already used.
    return boostType == BoostType::Exponential ? remaining : boostCurve.Evaluate(1.0f - remaining);
}

}  // namespace Mirel::Utility
