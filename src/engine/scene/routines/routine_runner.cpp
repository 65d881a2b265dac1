/*
 * Runs each started routine as a stack of coroutines in which only the innermost is resumed. Start
 * takes it to its first wait, and ResumeDue later walks the runs and resumes those whose wait is
 * over. A finished routine gives way to the one that awaited it within the same call. Runs are
 * only marked as stopped during a walk and erased at its end.
 */
#include "engine/scene/routines/routine_runner.h"

#include <algorithm>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/scene/game_time.h"

namespace Engine {

/// One started routine and those nested in it.
struct RoutineRun : Tracked {
    Ref<const Tracked> runner;
    std::vector<Routine> stack;  ///< Outermost first.
    Wait wait;
    double waitEnd = 0.0;  ///< On the clock that `wait` names.
    std::uint64_t waitFrame = 0;
    bool isStopped = false;  ///< Only marked at first: the routine may be the one that is running.
    bool isDelayedCall = false;

    bool IsOver() const { return isStopped || stack.empty() || !runner; }
    bool IsRoutineOf(const Tracked& other) const { return runner.Get() == &other && !isDelayedCall; }

    void Begin(const Wait& next) {
        wait = next;
        waitFrame = Time::Frame();
        // GameSeconds(0.5) begun at game time 12.0 ends at 12.5.
        waitEnd = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
    }
};

namespace {

// The first parameter is no Tracked object, so the promise has no owner; the run's `runner` ties
// the call to its object.
Routine DelayedCall(float gameSeconds, std::function<void()> call) {
    co_await GameSeconds(gameSeconds);
    call();
}

}  // namespace

bool RunningRoutine::IsRunning() const {
    return run_ && !run_->IsOver();
}

void RunningRoutine::Stop() const {
    if (run_) run_->isStopped = true;
}

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

RunningRoutine RoutineRunner::Start(const Tracked& runner, Routine routine) {
    RoutineRun& run = Add(runner, std::move(routine));
    // `run` stays valid even if this step starts more routines, since the list holds pointers.
    Resume(run);
    return RunningRoutine(run);
}

void RoutineRunner::CallLater(const Tracked& owner, float gameSeconds, std::function<void()> call) {
    RoutineRun& run = Add(owner, DelayedCall(gameSeconds, std::move(call)));
    run.isDelayedCall = true;
    // Only reaches the co_await, so even a delay of 0 makes the call in a later frame.
    Resume(run);
}

void RoutineRunner::StopAll(const Tracked& runner) {
    for (const auto& run : runs_) {
        if (run->IsRoutineOf(runner)) run->isStopped = true;
    }
}

std::vector<RunningRoutine> RoutineRunner::Running() const {
    std::vector<RunningRoutine> running;
    for (const auto& run : runs_) {
        if (!run->IsOver()) running.push_back(RunningRoutine(*run));
    }
    return running;
}

RoutineRun& RoutineRunner::Add(const Tracked& runner, Routine routine) {
    RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>());
    run.runner = runner;
    run.stack.push_back(std::move(routine));
    return run;
}

void RoutineRunner::ResumeDue(bool afterPhysicsStep) {
    // Routines started during the walk have had their first step; the list may grow under us.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        if (IsDue(*runs_[i], afterPhysicsStep)) Resume(*runs_[i]);
    }
    // Erasing a run is what ends an End wait for it, so the waiting routine goes on in a later
    // walk.
    std::erase_if(runs_, [](const auto& run) { return run->IsOver(); });
}

bool RoutineRunner::IsOrphaned(const Routine& routine) {
    const std::optional<Handle>& owner = routine.frame_.promise().owner_;
    return owner && !owner->IsAlive();
}

bool RoutineRunner::IsDue(const RoutineRun& run, bool afterPhysicsStep) {
    if (run.IsOver()) return false;
    if (afterPhysicsStep) return run.wait.kind == Wait::Kind::PhysicsStep;
    // Due at once, however long the wait still is, so that RunToNextWait can drop the orphan and
    // let the routine outside it go on.
    if (std::ranges::any_of(run.stack, IsOrphaned)) return true;

    constexpr double RoundingSlack = 1e-6;  // Fifty frames of 0.02f fall just short of a second.
    const bool isLaterFrame = Time::Frame() > run.waitFrame;
    switch (run.wait.kind) {
        case Wait::Kind::Frame: return isLaterFrame;
        case Wait::Kind::GameTime: return isLaterFrame && Time::Now() + RoundingSlack >= run.waitEnd;
        case Wait::Kind::RealTime: return isLaterFrame && Time::RealNow() + RoundingSlack >= run.waitEnd;
        case Wait::Kind::End: return !run.wait.pending.IsAlive();
        default: return false;
    }
}

void RoutineRunner::Resume(RoutineRun& run) {
    // A failure ends the whole run, not just the routine that threw.
    if (!Guarded(run.runner, [&] { RunToNextWait(run); })) run.isStopped = true;
}

void RoutineRunner::RunToNextWait(RoutineRun& run) {
    while (true) {
        // Cuts from the outermost orphan inwards: if B has lost its object in A, B, C, only A
        // remains and is resumed next.
        run.stack.erase(std::ranges::find_if(run.stack, IsOrphaned), run.stack.end());
        if (run.IsOver()) return;

        const Routine::Frame frame = run.stack.back().frame_;
        frame.resume();
        Routine::promise_type& promise = frame.promise();
        // The promise stored the exception; it goes straight to Resume, and routines further out
        // get no chance to catch it.
        if (promise.failure_) std::rethrow_exception(promise.failure_);

        if (frame.done()) {
            run.stack.pop_back();
        } else if (promise.nested_) {
            // Emptied as it is taken, or the next suspension would look like another nested
            // routine. The new one starts in the next turn of the loop, without waiting a frame.
            run.stack.push_back(*std::exchange(promise.nested_, std::nullopt));
        } else {
            run.Begin(promise.wait_);
            return;
        }
    }
}

}  // namespace Engine
