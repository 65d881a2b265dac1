/*
 * Keeps the object tree, with activity, doom and placement passed down from parent to child.
 * Activity flags are settled for a whole branch before components hear of it. A placement marks
 * the branch as stale, and world poses are worked out again only when asked for. Moving between
 * parents is LeaveParent followed by Adopt, which leaves the activity flags for the caller to
 * refresh.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    UpdateActivity(changed);
    // The walk over the branch is finished by now, so callbacks that change the hierarchy cannot
    // disturb it.
    for (const Ref<Component>& component : changed) component->Refresh();
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& changed) {
    // Needs a parent, so it must not be called on the holder.
    const bool activeInScene = active_ && parent_->activeInScene_;
    // If this flag stays the same, nothing below can change either: a child switched off itself
    // stays off when its parent comes on.
    if (activeInScene == activeInScene_) return;
    activeInScene_ = activeInScene;
    for (const auto& component : components_) {
        if (!activeInScene) component->StopAllRoutines();
        changed.emplace_back(*component);
    }
    for (const auto& child : children_) child->UpdateActivity(changed);
}

void SceneObject::Destroy() {
    MarkDoomed();
    World::Current().NoteDoomed();
}

void SceneObject::MarkDoomed() {
    doomed_ = true;
    for (const auto& child : children_) child->MarkDoomed();
}

void SceneObject::KeepAcrossLoads() {
    keptAcrossLoads_ = true;
    if (!Parent()) return;
    // Pose and holder are both found through the old parent, so they must be read before the move.
    const Pose pose = WorldPose();
    SceneObject& holder = *Root().parent_;
    holder.Adopt(LeaveParent());
    SetLocalPose(pose);
    // Leaving an inactive parent may make the object active.
    RefreshActivity();
}

Ref<SceneObject> SceneObject::Parent() const {
    // A root does have a `parent_`, the holder, which is hidden from callers here.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent_->Root() : *this;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("'{}' has no child {}", Path(), index));
    return *children_[static_cast<std::size_t>(index)];
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto from = parent_->children_.begin() + SiblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C. The others keep
    // their order.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    // Comes after `parent_` is set, since the world pose now depends on the new parent.
    child->MarkMoved();
    // A child that joins a doomed object goes with it.
    if (doomed_) child->MarkDoomed();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Ownership is taken first, or erasing the slot would destroy the object. `parent_` keeps its
    // old value until the next Adopt.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void SceneObject::SetLocalPose(const Pose& pose) {
    local_ = pose;
    // A drawn pose from before would hide the new placement.
    drawn_.reset();
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    SetLocalPose({local_.position, glm::normalize(rotation), local_.scale});
}

void SceneObject::MarkMoved() {
    worldIsStale_ = true;
    // Counts up even if the pose was already stale, so an observer that compares versions misses
    // no move.
    ++poseVersion_;
    for (const auto& component : components_) {
        if (component->running_) component->OnMoved();
    }
    for (const auto& child : children_) child->MarkMoved();
}

const Pose& SceneObject::WorldPose() const {
    if (worldIsStale_) {
        // Asking the parent brings every stale pose above up to date on the way.
        world_ = parent_ ? parent_->WorldPose() * local_ : local_;
        worldIsStale_ = false;
    }
    return world_;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_->WorldPose().ToLocal(position));
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's unit rotation: for a parent at 90 degrees, a world turn of
    // 120 about the same axis is stored as 30.
    SetLocalRotation(glm::conjugate(parent_->Rotation()) * rotation);
}

void SceneObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    const Pose local = parent_->WorldPose().ToLocal(Pose{position, rotation});
    // Set in one go, so components hear of one move, not two. The local scale is kept.
    SetLocalPose({local.position, glm::normalize(local.rotation), local_.scale});
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // A half turn about the y axis through the origin takes (1, 0, 0) to (-1, 0, 0) and turns the
    // object with it.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Pose SceneObject::DrawnPose() const {
    if (drawn_) return *drawn_;
    for (const SceneObject* above = parent_; above; above = above->parent_) {
        // Something above is drawn away from its world pose, so this object is placed relative to
        // its parent's drawn pose to stay attached.
        if (above->drawn_) return parent_->DrawnPose() * local_;
    }
    return WorldPose();
}

Component& SceneObject::Add(const TypeInfo& type) {
    // Companions come first, so they are there when the new component is refreshed.
    AddCompanionsOf(type);
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

// Does no Refresh, which lets SceneBuilder attach components before their fields are read.
Component& SceneObject::Attach(const TypeInfo& type) {
    Component& component = *components_.emplace_back(type.newComponent());
    component.object_ = this;
    component.type_ = &type;
    component.key_ = type.name;
    return component;
}

void SceneObject::AddCompanionsOf(const TypeInfo& type) {
    for (const TypeGetter getCompanion : type.companions) {
        const TypeInfo& companion = getCompanion();
        const auto isOne = [&](const auto& component) { return companion.isInstance(*component); };
        // Add brings in the companion's own companions in turn.
        if (std::ranges::none_of(components_, isOne)) Add(companion);
    }
}

bool SceneObject::IsRunningAt(int index) const {
    return ComponentAt(index).IsRunning();
}

Component* SceneObject::LastingComponentAt(int index) const {
    Component& component = ComponentAt(index);
    return component.doomed_ ? nullptr : &component;
}

}  // namespace Engine
