/*
 * Plays an animation and its members from the time given to Seek, which takes off the delay, calls
 * begin once and has Show apply the eased progress and seek the members. Without a loop it
 * completes at its end; SeekInLoop splits the time into rounds instead.
 */
#include "engine/tween/animation.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr double RoundingSlack = 1e-6;  // Fifty frames of 0.02f fall just short of a second.

}  // namespace

void Animation::Seek(double time) {
    time -= delay;
    if (IsOver() || time < -RoundingSlack) return;
    if (!std::exchange(hasBegun, true) && begin) begin();
    if (loop && duration > 0.0f) return SeekInLoop(time);

    const bool isAtEnd = time + RoundingSlack >= duration;
    Show(isAtEnd ? duration : static_cast<float>(time));
    if (!isAtEnd || IsOver()) return;
    isComplete = true;
    onComplete.Raise();
}

void Animation::LoseTarget() {
    if (!completesWithoutTarget || isComplete || isKilled) return;
    isComplete = true;
    onComplete.Raise();
}

void Animation::SeekInLoop(double time) {
    const double currentRound = std::floor(std::max(0.0, time) / duration);
    if (currentRound > round) {
        Show(duration);
        // A member left complete would not run in the next round.
        for (Member& member : members) member.animation->isComplete = false;
        round = currentRound;
    }
    const auto inRound = static_cast<float>(time - round * duration);
    // With a duration of 2, time 3.5 is 1.5 into round 1, so going back shows 0.5.
    const bool isGoingBack = loop == Loop::BackAndForth && std::fmod(round, 2.0) == 1.0;
    Show(isGoingBack ? duration - inRound : inRound);
}

void Animation::Show(float time) {
    const float progress = duration > 0.0f ? time / duration : 1.0f;
    const float eased = curve.IsEmpty() ? Evaluate(ease, progress) : curve.Evaluate(progress);
    // A quarter into round 2, linear easing gives 2.25, so each round goes on from the last.
    if (apply) apply(loop == Loop::Incremental ? eased + static_cast<float>(round) : eased);

    for (std::size_t i = 0; i < members.size() && !isKilled; ++i) {
        members[i].animation->Seek(static_cast<double>(time) - members[i].start);
    }
}

}  // namespace Engine
