#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/module.h"
#include "engine/scene/routines/running_routine.h"

namespace Engine {

/// Resumes routines and makes delayed calls, in the order they were started.
class RoutineRunner : public Module<RoutineRunner> {
public:
    RoutineRunner();
    ~RoutineRunner();

    /// Runs the first step at once. The routine ends with `runner`.
    RunningRoutine Start(const Tracked& runner, Routine routine);

    /// StopAll leaves such a call pending; only the end of `owner` drops it.
    void CallLater(const Tracked& owner, float gameSeconds, std::function<void()> call);

    void StopAll(const Tracked& runner);

    std::vector<RunningRoutine> Running() const;

    void ResumeAfterFrame() { ResumeDue(false); }
    void ResumeAfterPhysicsStep() { ResumeDue(true); }

private:
    RoutineRun& Add(const Tracked& runner, Routine routine);
    void ResumeDue(bool afterPhysicsStep);
    static bool IsOrphaned(const Routine& routine);
    static bool IsDue(const RoutineRun& run, bool afterPhysicsStep);
    static void Resume(RoutineRun& run);
    static void RunToNextWait(RoutineRun& run);

    std::vector<std::unique_ptr<RoutineRun>> runs_;
};

}  // namespace Engine
