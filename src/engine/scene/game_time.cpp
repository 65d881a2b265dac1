/*
 * Caps real time per frame, scales it into game time and pays that out in fixed physics steps.
 */
#include "engine/scene/game_time.h"

#include <algorithm>

#include "engine/core/math.h"

namespace Engine {

void Time::SetScale(float scale) {
    // NaN also fails the comparison and becomes 0.
    Current().scale_ = scale > 0.0f ? std::min(scale, HighestScale) : 0.0f;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>(Current().unsimulated_ / PhysicsStep));
}

void Time::BeginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = realSeconds > 0.0f ? std::min(realSeconds, LongestFrame) : 0.0f;
    realNow_ += realDelta_;
}

void Time::AdvanceGameTime() {
    delta_ = realDelta_ * scale_;
    now_ += delta_;
    unsimulated_ += delta_;
}

bool Time::TakePhysicsStep() {
    constexpr double RoundingSlack = 1e-6;  // A frame of exactly n steps must not come out one short.
    if (unsimulated_ + RoundingSlack < PhysicsStep) return false;
    // The remainder carries over: 0.05 s gives two steps and leaves 0.01, a StepFraction of 0.5.
    unsimulated_ -= PhysicsStep;
    return true;
}

}  // namespace Engine
