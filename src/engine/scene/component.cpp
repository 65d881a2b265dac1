/*
 * Refresh() weighs the component's flags against its object's state and lets Create() and
 * SetRunning() send the callbacks that are due, so calling it again with nothing changed sends
 * nothing. Routines and delayed calls go to RoutineRunner together with the component they belong
 * to.
 */
#include "engine/scene/component.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/scene/routines/routine_runner.h"
#include "engine/scene/types/required_fields.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_ || broken_) return;
    enabled_ = enabled;
    if (created_) Refresh();
}

void Component::Destroy() {
    doomed_ = true;
    World::Current().NoteDoomed();
}

RunningRoutine Component::StartRoutine(Routine routine) {
    if (object_->IsActiveInScene()) return RoutineRunner::Current().Start(*this, std::move(routine));
    Log::Error("{}: cannot start a routine while its object is inactive", DebugName());
    return {};
}

void Component::StopAllRoutines() {
    RoutineRunner::Current().StopAll(*this);
}

void Component::CallLater(float gameSeconds, std::function<void()> call) {
    RoutineRunner::Current().CallLater(*this, gameSeconds, std::move(call));
}

std::string Component::DebugName() const {
    return fmt::format("{} on '{}'", type_->name, object_->Path());
}

void Component::SwitchOffWithError(std::string_view problem) {
    Log::Error("{} is switched off: {}", DebugName(), problem);
    // Must come before broken_ is set, since SetEnabled() ignores a broken component.
    SetEnabled(false);
    broken_ = true;
}

void Component::Refresh() {
    if (!World::IsPlaying() && !type_->runsInEditor) return;
    if (!created_ && !broken_ && object_->IsActiveInScene()) Create();

    const bool shouldRun = created_ && enabled_ && object_->IsActiveInScene();
    // A doomed component may still be stopped, but is no longer started.
    if (!shouldRun || !IsDoomed()) SetRunning(shouldRun);
}

void Component::Create() {
    // dynamic_cast<void*> yields the start of the most derived object, which may differ from
    // `this`.
    if (const auto missing = FirstMissingField(*type_, dynamic_cast<void*>(this))) {
        SwitchOffWithError(fmt::format("the required field '{}' is not set", *missing));
        return;
    }
    // Set before OnCreated() runs, so that a SetEnabled() in there cannot create the component a
    // second time.
    created_ = true;
    Guarded(this, [this] { OnCreated(); });
}

void Component::SetRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    if (running && !started_) World::Current().AwaitFirstFrame(*this);
    Guarded(this, [&] { running ? OnEnabled() : OnDisabled(); });
}

}  // namespace Engine
