#pragma once

#include <chrono>

namespace Engine {

/// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the real seconds since the last one began.
    /// A rate of 0 or less sets no limit.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now();
    Clock::time_point lastFrame_ = due_;
};

}  // namespace Engine
