/*
 * Gives each coroutine frame a single owner that destroys it.
 */
#include "engine/scene/routines/routine.h"

#include <utility>

namespace Engine {

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame now goes when `other` does.
    std::swap(frame_, other.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

}  // namespace Engine
