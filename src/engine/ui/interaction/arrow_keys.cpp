/*
 * Turns three kinds of input into one step per frame: a new press steps at once, and a hold steps
 * again on a timer.
 */
#include "engine/ui/interaction/arrow_keys.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/game_time.h"

namespace Engine {

struct Arrow {
    glm::ivec2 direction;
    std::array<Control, 3> controls;
};

namespace {

constexpr double FirstRepeatSeconds = 0.4;
constexpr double RepeatSeconds = 0.12;

constexpr std::array<Arrow, 4> Arrows{{
    {{0, 1}, {Control::Up, Control::PadUp, Control::PadStickUp}},
    {{0, -1}, {Control::Down, Control::PadDown, Control::PadStickDown}},
    {{-1, 0}, {Control::Left, Control::PadLeft, Control::PadStickLeft}},
    {{1, 0}, {Control::Right, Control::PadRight, Control::PadStickRight}},
}};

}  // namespace

glm::ivec2 ArrowKeys::Read() {
    // Last read in frame 10 and now in 50, 11 is not 50, so the hold is dropped. Read in 49, it
    // goes on.
    if (std::exchange(lastFrame_, Time::Frame()) + 1 != Time::Frame()) held_ = nullptr;
    for (const Arrow& arrow : Arrows) {
        if (std::ranges::none_of(arrow.controls, Input::WasPressed)) continue;
        held_ = &arrow;
        // Pressed at 2.0 s, an arrow held down steps again at about 2.4, 2.52 and 2.64.
        repeatTime_ = Time::RealNow() + FirstRepeatSeconds;
        return arrow.direction;
    }

    if (held_ && std::ranges::none_of(held_->controls, Input::IsHeld)) held_ = nullptr;
    if (!held_ || Time::RealNow() < repeatTime_) return {};
    repeatTime_ = Time::RealNow() + RepeatSeconds;
    return held_->direction;
}

}  // namespace Engine
