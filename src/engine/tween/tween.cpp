/*
 * Creates animations in Tweens and configures them through light handles. Each setter writes to
 * the shared Animation and returns a copy of the handle, so calls can be chained, and does nothing
 * once the handle is empty. Adding a tween to a timeline moves its ownership from Tweens to that
 * timeline, while handles to it keep working.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"

namespace Engine {

Tween Tween::Run(const Tracked& target, float seconds, std::function<void(float)> apply,
                 std::function<void()> begin) {
    Animation& animation = Tweens::Current().Add();
    animation.target = target;
    animation.duration = std::max(0.0f, seconds);
    animation.apply = std::move(apply);
    animation.begin = std::move(begin);

    Tween tween;
    tween.animation_ = animation;
    return tween;
}

Tween Tween::Append(Tween next) const {
    return AddMember(next, false);
}

Tween Tween::Join(Tween other) const {
    return AddMember(other, true);
}

Tween Tween::AppendInterval(float seconds) const {
    return IsActive() ? Append(Interval(*animation_->target, seconds)) : *this;
}

// The call hangs on the completion of an interval of no length, so it comes when the timeline
// reaches that point, and is owned by the timeline's target.
Tween Tween::AppendCallback(std::function<void()> call) const {
    if (!IsActive()) return *this;
    const Tracked& target = *animation_->target;
    return Append(Interval(target, 0.0f).OnComplete(&target, std::move(call)));
}

// Appending 2 seconds and then joining 3 seconds with a delay of 1 starts both at 0 and makes the
// duration max(2, 0 + 1 + 3) = 4, where the next Append starts. The member's delay and duration
// are read here, so set them before adding it: a later change does not lengthen the timeline.
Tween Tween::AddMember(const Tween& member, bool joinsLast) const {
    if (!IsActive() || !member.IsActive()) return *this;
    Animation& timeline = *animation_;
    const float start =
        joinsLast && !timeline.members.empty() ? timeline.members.back().start : timeline.duration;
    timeline.members.push_back({start, Tweens::Current().Release(*member.animation_)});
    timeline.duration =
        std::max(timeline.duration, start + member.animation_->delay + member.animation_->duration);
    return *this;
}

Tween Tween::WithEase(Ease ease) const {
    if (animation_) animation_->ease = ease;
    return *this;
}

// A curve that is not empty wins over an Ease, whichever of the two was set last.
Tween Tween::WithEase(const Curve& curve) const {
    if (animation_) animation_->curve = curve;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (animation_) animation_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::OnRealTime() const {
    if (animation_) animation_->onRealTime = true;
    return *this;
}

Tween Tween::Looping(Loop loop) const {
    if (animation_) animation_->loop = loop;
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> call) const {
    if (animation_ && call) animation_->onComplete.Subscribe(owner, std::move(call));
    return *this;
}

Tween Tween::CompletesWithoutTarget() const {
    if (animation_) animation_->completesWithoutTarget = true;
    return *this;
}

bool Tween::IsActive() const {
    return animation_ && !animation_->IsOver();
}

void Tween::Pause() const {
    if (animation_) animation_->isPaused = true;
}

void Tween::Resume() const {
    if (animation_) animation_->isPaused = false;
}

// Only sets a flag; the animation is destroyed later by its owner, so this can be called from
// within its own callbacks.
void Tween::Kill() const {
    if (animation_) animation_->isKilled = true;
}

}  // namespace Engine
