#pragma once

#include <functional>
#include <memory>

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/scene/routines/routine.h"
#include "engine/tween/ease.h"

namespace Engine {

struct Animation;

enum class Loop { Restart, BackAndForth, Incremental };

/// A handle of a running animation; every call on one that has ended does nothing.
///
/// A tween has a target: it is dropped when that is destroyed, and Tweens::Kill finds it by that.
/// Unless told otherwise it runs on game time with Ease::OutQuad, and reads its start value at its
/// first step.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased progress at each step, and `begin` before the first.
    static Tween Run(const Tracked& target, float seconds, std::function<void(float)> apply,
                     std::function<void()> begin = {});

    /// Takes a float, vector or colour from what `get` gives to `end`.
    template <class T, class Get, class Set>
    static Tween To(const Tracked& target, Get get, Set set, T end, float seconds) {
        const auto start = std::make_shared<T>();
        const auto apply = [=](float k) { set(k == 1.0f ? end : *start + (end - *start) * k); };
        return Run(target, seconds, apply, [=] { *start = get(); });
    }

    template <class Target, class Owner, class T>
    static Tween To(Target& target, T Owner::*member, std::type_identity_t<T> end, float seconds) {
        T* value = &(target.*member);
        return To(
            target, [value] { return *value; }, [value](const T& next) { *value = next; }, end, seconds);
    }

    /// Changes nothing: for its completion.
    static Tween Interval(const Tracked& target, float seconds) { return Run(target, seconds, {}); }

    /// An empty timeline to Append to. Its members run on its clock.
    static Tween Sequence(const Tracked& target) { return Interval(target, 0.0f); }

    /// `next` starts when all before it have ended.
    Tween Append(Tween next) const;
    /// `other` starts together with the member before it.
    Tween Join(Tween other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> call) const;

    Tween WithEase(Ease ease) const;
    Tween WithEase(const Curve& curve) const;
    Tween WithDelay(float seconds) const;
    Tween OnRealTime() const;
    /// Endless. A sequence can only Restart.
    Tween Looping(Loop loop) const;
    /// Not called for a tween that is killed, nor once `owner` is gone.
    Tween OnComplete(const Tracked* owner, std::function<void()> call) const;
    /// Completes, where it would otherwise be dropped, once its target is destroyed: for a caller that
    /// waits on the completion whatever becomes of the target.
    Tween CompletesWithoutTarget() const;

    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    /// Stops it where it is.
    void Kill() const;

    /// Lets a routine co_await it. That wait also ends when the tween is killed.
    Wait UntilEnded() const { return {Wait::Kind::End, 0.0f, animation_.GetHandle()}; }

private:
    Tween AddMember(const Tween& member, bool joinsLast) const;

    Ref<Animation> animation_;
};

}  // namespace Engine
