/*
 * Owns the tree of scene objects below top_ and drives their components' callbacks. Objects enter
 * through Create, Copy or Receive; components waiting in starting_ get their first frame at the
 * next Run and then join the lists that Run walks. Destruction has two stages: objects are first
 * only marked as doomed, and DestroyDoomed later runs the callbacks and deletes them. Unload and
 * ShutDown both end with that second stage.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/scene/assets/template.h"
#include "engine/scene/game_time.h"

namespace Engine {
namespace {

// Searches depth first, so a match deep below the first child wins over the second child itself.
// An inactive or doomed object hides everything below it.
Ref<SceneObject> FirstTaggedBelow(const SceneObject& parent, std::string_view tag) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (!child.IsActive() || child.IsDoomed()) continue;
        if (child.tag == tag) return child;
        if (const Ref<SceneObject> found = FirstTaggedBelow(child, tag)) return found;
    }
    return {};
}

// The result is a holder whose first child is the copy; the holder itself never enters the scene.
std::unique_ptr<SceneObject> BuildCopy(const AssetRef<Template>& original) {
    if (!original) throw std::logic_error("cannot copy a template that is not set");
    return original->Build();
}

}  // namespace

World::World(WorldMode mode) : mode_(mode) {
    top_.activeInScene_ = true;
}

SceneObject& World::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = (parent ? *parent : Current().top_).Adopt(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object.RefreshActivity();
    return object;
}

SceneObject& World::Copy(const AssetRef<Template>& original, Ref<SceneObject> parent) {
    const auto holder = BuildCopy(original);
    // Taken before Receive empties the holder. Only ownership moves, not the object, so the
    // reference stays good.
    SceneObject& copy = holder->Child(0);
    Receive(*holder, parent ? *parent : Current().top_);
    return copy;
}

SceneObject& World::Copy(const AssetRef<Template>& original, const Vec3& position, const Quat& rotation) {
    const auto holder = BuildCopy(original);
    SceneObject& copy = holder->Child(0);
    // Placed before Receive, so callbacks that run on arrival already see the final position.
    copy.SetPositionAndRotation(position, rotation);
    Current().Receive(*holder);
    return copy;
}

void World::Quit() {
    World& world = Current();
    // Only the first request raises the event; later ones find the flag set.
    if (!std::exchange(world.quitRequested_, true)) world.onQuitRequested_.Raise();
}

// A later hold replaces an earlier one, even if it ends sooner. Held for 2 seconds at time 10, a
// requested quit is due from 12 on.
void World::HoldQuit(float realSeconds) {
    Current().quitHeldUntil_ = Time::RealNow() + realSeconds;
}

bool World::IsQuitDue() {
    const World& world = Current();
    return world.quitRequested_ && Time::RealNow() >= world.quitHeldUntil_;
}

Ref<SceneObject> World::FindTagged(std::string_view tag) {
    return FirstTaggedBelow(Top(), tag);
}

// Works in two passes: all objects join the parent first, and only then are the collected
// components refreshed. A callback can thus find everything that arrived with it.
void World::Receive(SceneObject& holder, SceneObject& parent) {
    Components arrived;
    for (auto& object : std::exchange(holder.children_, {}))
        parent.Adopt(std::move(object)).UpdateActivity(arrived);
    for (const Ref<Component>& component : arrived) component->Refresh();
}

void World::RunFirstFrames() {
    // By index: a first frame may enable further components, which get theirs in the same pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        // A copy, since a callback may grow starting_ and move its entries.
        const Ref<Component> component = starting_[i];
        // An entry that is gone, already started or not running is skipped, and clear then drops
        // it with the rest.
        if (!component || component->started_ || !component->IsRunning()) continue;
        component->started_ = true;
        // Joins all three lists at once; Run later drops it from those whose isWanted flag is off.
        for (Components* list : {&steppers_, &framers_, &lateFramers_}) list->push_back(component);
        Guarded(component, [&] { component->OnFirstFrame(); });
    }
    starting_.clear();
}

void World::Run(Components& components, void (Component::*callback)(), bool Component::*isWanted) {
    RunFirstFrames();
    for (const Ref<Component>& reference : components) {
        Component* component = reference.Get();
        if (component && component->IsRunning()) Guarded(reference, [&] { (component->*callback)(); });
    }
    // A component that is merely not running keeps its place, as started_ would stop
    // RunFirstFrames from listing it again.
    std::erase_if(components,
                  [&](const Ref<Component>& component) { return !component || !(*component.*isWanted); });
}

void World::DestroyDoomed() {
    if (!hasDoomed_) return;
    // The callbacks may doom more. Nothing is deleted until all have run, so each sees the others whole.
    while (std::exchange(hasDoomed_, false)) {
        Components doomed;
        CollectDoomed(top_, doomed);
        // All are stopped before the first OnDestroyed runs.
        for (const Ref<Component>& component : doomed) component->SetRunning(false);
        for (const Ref<Component>& component : doomed) {
            component->broken_ = true;
            // Doomed components stay in the tree until the loop ends, so a further pass collects
            // them again. Clearing created_ keeps OnDestroyed to one call, and a component that
            // was never created gets none.
            if (std::exchange(component->created_, false))
                Guarded(component, [&] { component->OnDestroyed(); });
        }
    }
    DeleteDoomed(top_);
}

void World::CollectDoomed(const SceneObject& object, Components& doomed) {
    for (const auto& component : object.components_) {
        if (component->IsDoomed()) doomed.emplace_back(*component);
    }
    for (const auto& child : object.children_) CollectDoomed(*child, doomed);
}

// Erasing a doomed child deletes its whole subtree, so the recursion visits only the survivors.
void World::DeleteDoomed(SceneObject& object) {
    std::erase_if(object.components_, [](const auto& component) { return component->IsDoomed(); });
    std::erase_if(object.children_, [](const auto& child) { return child->IsDoomed(); });
    for (const auto& child : object.children_) DeleteDoomed(*child);
}

void World::Unload() {
    for (const auto& root : top_.children_) {
        // The flag counts on root objects alone; set on a deeper object, it does not save it from
        // its root's end.
        if (!root->keptAcrossLoads_) root->Destroy();
    }
    DestroyDoomed();
}

void World::ShutDown() {
    // Every created component, inactive ones included, gets OnQuit while the whole tree still
    // stands; destruction follows after.
    for (const Ref<Component>& component : FindAll<Component>(Search::IncludeInactive)) {
        if (component->created_) Guarded(component, [&] { component->OnQuit(); });
    }
    top_.Destroy();
    DestroyDoomed();
}

}  // namespace Engine
