#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routines/routine.h"

namespace Engine {

struct RoutineRun;

/// A handle of a started routine. Starts, and ends up, as the handle of nothing.
class RunningRoutine {
public:
    RunningRoutine() = default;

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait UntilEnded() const { return {Wait::Kind::End, 0.0f, run_.GetHandle()}; }

    bool operator==(const RunningRoutine&) const = default;

private:
    friend class RoutineRunner;

    explicit RunningRoutine(const Ref<RoutineRun>& run) : run_(run) {}

    Ref<RoutineRun> run_;
};

}  // namespace Engine
