#include "engine/app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FramePacer::AwaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due makes up for oversleeping, but never for a slow frame.
        const Clock::duration second = std::chrono::seconds(1);
        due_ = std::max(due_ + second / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due_);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace Engine
