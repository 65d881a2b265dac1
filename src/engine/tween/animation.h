#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {

/// What a Tween is the handle of: a value in motion, a timeline of other animations, or a mere wait.
struct Animation : Tracked {
    struct Member {
        float start;  ///< Seconds into the timeline.
        std::unique_ptr<Animation> animation;
    };

    Ref<const Tracked> target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Member> members;
    Event<> onComplete;

    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    Curve curve;  ///< Takes the place of `ease` unless it is empty.
    std::optional<Loop> loop;
    bool onRealTime = false;
    bool completesWithoutTarget = false;

    double elapsed = 0.0;
    double round = 0.0;  ///< Whole loops done.
    bool hasBegun = false;
    bool isComplete = false;
    bool isPaused = false;
    bool isKilled = false;

    bool IsOver() const { return isComplete || isKilled || !target; }

    /// Moves on to `time` seconds after its start, the delay included.
    void Seek(double time);
    /// For one whose target has gone: completes it if it was asked to.
    void LoseTarget();

private:
    void SeekInLoop(double time);
    void Show(float time);
};

}  // namespace Engine
