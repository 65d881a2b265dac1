#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/module.h"
#include "engine/scene/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {

class Template;

/// While editing, only components whose type RunsInEditor are created and called.
enum class WorldMode { Playing, Editing };

/// Owns every scene object, and calls their components through the frame.
class World : public Module<World> {
public:
    static bool IsPlaying() { return Current().mode_ == WorldMode::Playing; }

    /// An empty, active object; a root when there is no parent.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

    /// Copies a template, whose own pose becomes the local one. The copy is created inside the call.
    static SceneObject& Copy(const AssetRef<Template>& original, Ref<SceneObject> parent = {});
    static SceneObject& Copy(const AssetRef<Template>& original, const Vec3& position, const Quat& rotation);

    /// The first in hierarchy order. Searches walk the whole scene: keep what they find.
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        return Top().GetInChildren<T>(search);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Top().GetAllInChildren<T>(search);
    }

    /// The first active object with that tag.
    static Ref<SceneObject> FindTagged(std::string_view tag);

    /// The nameless holder whose children are the roots.
    static const SceneObject& Top() { return Current().top_; }

    /// Asks the application to end after this frame. The first ask raises OnQuitRequested, at once; its
    /// listeners may hold the quit for a moment, to say something before the window goes.
    static void Quit();
    static bool IsQuitRequested() { return Current().quitRequested_; }
    static Event<>& OnQuitRequested() { return Current().onQuitRequested_; }

    /// Keeps the frames running for that many seconds of real time from now, once a quit was asked; 0
    /// lets the quit go at once.
    static void HoldQuit(float realSeconds);

    /// Asked, and no longer held.
    static bool IsQuitDue();

    explicit World(WorldMode mode);

    void RunFirstFrames();
    void RunPhysicsStep() { Run(steppers_, &Component::OnPhysicsStep, &Component::wantsPhysicsSteps_); }
    void RunFrame() { Run(framers_, &Component::OnFrame, &Component::wantsFrames_); }
    void RunLateFrame() { Run(lateFramers_, &Component::OnLateFrame, &Component::wantsLateFrames_); }
    void DestroyDoomed();

    /// Destroys every root that is not kept across loads.
    void Unload();

    /// Takes over the children of `holder`, then creates and enables their components in order.
    void Receive(SceneObject& holder) { Receive(holder, top_); }

    /// Tells every component of the quit, then destroys everything.
    void ShutDown();

private:
    friend class Component;
    friend class SceneObject;
    using Components = std::vector<Ref<Component>>;

    void AwaitFirstFrame(Component& component) { starting_.emplace_back(component); }
    void NoteDoomed() { hasDoomed_ = true; }
    void Run(Components& components, void (Component::*callback)(), bool Component::*isWanted);
    static void Receive(SceneObject& holder, SceneObject& parent);
    static void CollectDoomed(const SceneObject& object, Components& doomed);
    static void DeleteDoomed(SceneObject& object);

    WorldMode mode_;
    SceneObject top_;
    Components starting_;
    Components steppers_;
    Components framers_;
    Components lateFramers_;
    bool hasDoomed_ = false;
    bool quitRequested_ = false;
    double quitHeldUntil_ = 0.0;  ///< Real time, in seconds.
    Event<> onQuitRequested_;
};

}  // namespace Engine
