/*
 * Owns the free-standing animations and advances them each frame by game or real time. Killing
 * only marks an animation, and releasing one to a sequence leaves a null in its place; Step clears
 * out both at its end, so the list never shrinks while it is being walked.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/tween/animation.h"

namespace Engine {
namespace {

// Goes down into the members as well, since a sequence may have another target than the tweens in
// it.
void KillIfTargeting(Animation& animation, const Tracked& target) {
    if (animation.target.Get() == &target) animation.isKilled = true;
    for (const Animation::Member& member : animation.members) KillIfTargeting(*member.animation, target);
}

}  // namespace

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Kill(const Tracked& target) {
    for (const auto& animation : Current().animations_) {
        if (animation) KillIfTargeting(*animation, target);
    }
}

void Tweens::KillAll() {
    for (const auto& animation : Current().animations_) {
        if (animation) animation->isKilled = true;
    }
}

void Tweens::SetCapacity(int tweens, int sequences) {
    Current().animations_.reserve(static_cast<std::size_t>(std::max(0, tweens + sequences)));
}

void Tweens::Step() {
    // Tweens that a callback makes take their first step in the next frame.
    for (std::size_t i = 0, count = animations_.size(); i < count; ++i) {
        // Callbacks may add tweens and so reallocate the list. The index and this raw pointer
        // survive that, where an iterator would not.
        Animation* animation = animations_[i].get();
        if (!animation || animation->isPaused) continue;
        // Must come before the erasure below, which counts an animation without a target as over.
        if (!animation->target) {
            animation->LoseTarget();
            continue;
        }
        animation->elapsed += animation->onRealTime ? Time::RealDelta() : Time::Delta();
        if (!Guarded(animation->target, [&] { animation->Seek(animation->elapsed); }))
            animation->isKilled = true;
    }
    std::erase_if(animations_, [](const auto& animation) { return !animation || animation->IsOver(); });
}

Animation& Tweens::Add() {
    return *animations_.emplace_back(std::make_unique<Animation>());
}

std::unique_ptr<Animation> Tweens::Release(const Animation& animation) {
    const auto place = std::ranges::find(animations_, &animation, &std::unique_ptr<Animation>::get);
    // A second release of the same tween finds no match, because its place in the list is null by
    // then.
    if (place == animations_.end()) throw std::logic_error("a tween can be in one sequence only");
    return std::move(*place);
}

}  // namespace Engine
