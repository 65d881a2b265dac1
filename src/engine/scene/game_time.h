#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/module.h"

namespace Engine {

/// The game's clocks, in seconds. Game time is real time multiplied by the scale.
class Time : public Module<Time> {
public:
    using Calendar = std::function<std::int64_t()>;  ///< Tells the Unix time.

    static constexpr float PhysicsStep = 0.02f;

    /// A longer stall counts as this much. It applies before scaling, so a high scale loses nothing.
    static constexpr float LongestFrame = 0.25f;

    static constexpr float HighestScale = 100.0f;

    static float Scale() { return Current().scale_; }
    static void SetScale(float scale);

    /// The length of this frame in game time and in real time.
    static float Delta() { return Current().delta_; }
    static float RealDelta() { return Current().realDelta_; }

    /// Since the engine started.
    static double Now() { return Current().now_; }
    static double RealNow() { return Current().realNow_; }
    static std::uint64_t Frame() { return Current().frame_; }

    static std::int64_t UnixNow() { return Current().calendar_(); }

    /// How far game time has run past the last physics step, 0 to 1 of a step.
    static float StepFraction();

    explicit Time(Calendar calendar) : calendar_(std::move(calendar)) {}

    void BeginFrame(float realSeconds);

    /// Comes after input, so that a pause stops the clock and the physics at the same moment.
    void AdvanceGameTime();

    /// True, and counts the step as taken, while the physics is a step or more behind game time.
    bool TakePhysicsStep();

private:
    Calendar calendar_;
    float scale_ = 1.0f;
    float delta_ = 0.0f;
    float realDelta_ = 0.0f;
    double now_ = 0.0;
    double realNow_ = 0.0;
    double unsimulated_ = 0.0;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine
