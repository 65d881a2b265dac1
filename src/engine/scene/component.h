#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/routines/running_routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;
class Gizmos;
struct Contact;

/// One behaviour of a scene object. Its constructor only sets defaults: work begins in OnCreated.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object_; }
    const TypeInfo& GetType() const { return *type_; }

    /// What its scene file calls it: the type's name, with "#label" to tell several apart.
    const std::string& Key() const { return key_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Between OnEnabled and OnDisabled, and not about to be destroyed.
    bool IsRunning() const { return running_ && !IsDoomed(); }

    /// Takes effect at the end of the frame. Until then it gets no callbacks and no search finds it.
    void Destroy();
    bool IsDoomed() const { return doomed_ || object_->IsDoomed(); }

    /// Runs the first step at once. The routine ends when the object is deactivated.
    RunningRoutine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Is made after that much game time unless the component is destroyed first.
    void CallLater(float gameSeconds, std::function<void()> call);

    std::string DebugName() const override;

    // Sent by the physics to running components, after a step's simulation.
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnContactBegan(const Contact& /*contact*/) {}
    virtual void OnContactStayed(const Contact& /*contact*/) {}
    virtual void OnContactEnded(const Contact& /*contact*/) {}

    // Sent by the editor alone, whether or not the game runs.
    virtual void OnEdited() {}
    virtual void OnDrawGizmos(Gizmos& /*gizmos*/) {}

protected:
    /// For a set-up that cannot work: logs one error and switches the component off for good.
    void SwitchOffWithError(std::string_view problem);

    /// For one that is needed before its turn in a scene load: creates and enables it now, if that is due.
    void CreateAheadOfTurn() { Refresh(); }

    /// Once, when the object is first active, even if the component is switched off.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the component's first physics step or frame.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    /// Before the application's end destroys anything.
    virtual void OnQuit() {}
    /// Only for a component that was created.
    virtual void OnDestroyed() {}

private:
    friend class SceneObject;
    friend class SceneBuilder;
    friend class World;

    // A component that does not override one of these is not called for it again, so scenery is free.
    virtual void OnPhysicsStep() { wantsPhysicsSteps_ = false; }
    virtual void OnFrame() { wantsFrames_ = false; }
    virtual void OnLateFrame() { wantsLateFrames_ = false; }

    /// When the object or one of its parents is placed. Comes in mid-change: only take note of it.
    virtual void OnMoved() {}

    /// Sends whichever of OnCreated, OnEnabled and OnDisabled the flags now call for.
    void Refresh();
    void Create();
    void SetRunning(bool running);

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::string key_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool broken_ = false;
    bool doomed_ = false;
    bool wantsPhysicsSteps_ = true;
    bool wantsFrames_ = true;
    bool wantsLateFrames_ = true;
};

}  // namespace Engine
