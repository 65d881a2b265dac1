#pragma once

#include <memory>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/tracked.h"

namespace Engine {

struct Animation;

/// Steps every tween once a frame, in the order they were made.
class Tweens : public Module<Tweens> {
public:
    /// Stops, where they are, the tweens whose target is `target`; also those inside sequences.
    static void Kill(const Tracked& target);
    static void KillAll();

    /// Makes room ahead of time. There is no upper limit.
    static void SetCapacity(int tweens, int sequences);

    Tweens();
    ~Tweens();

    void Step();

private:
    friend class Tween;

    Animation& Add();
    /// Hands an animation over to a sequence.
    std::unique_ptr<Animation> Release(const Animation& animation);

    std::vector<std::unique_ptr<Animation>> animations_;  ///< Null where one was released.
};

}  // namespace Engine
