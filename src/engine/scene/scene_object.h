#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/pose.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/types/type.h"

namespace Engine {

class Component;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene that owns its components and its children.
class SceneObject final : public Tracked {
public:
    SceneObject();
    ~SceneObject() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    /// The names from the root down, joined by slashes.
    std::string Path() const;
    std::string DebugName() const override { return "'" + Path() + "'"; }

    // Life

    bool IsActive() const { return active_; }
    /// It and all its parents are active.
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    /// Takes effect, children included, at the end of the frame. No search finds it any more.
    void Destroy();
    bool IsDoomed() const { return doomed_; }

    /// Makes it a root that scene loads leave alone.
    void KeepAcrossLoads();

    // Hierarchy

    /// Empty for a root.
    Ref<SceneObject> Parent() const;
    SceneObject& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    /// An index out of range takes the nearest end.
    void SetSiblingIndex(int index);
    void MakeLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

    // Placement

    const Pose& LocalPose() const { return local_; }
    const Vec3& LocalPosition() const { return local_.position; }
    const Quat& LocalRotation() const { return local_.rotation; }
    const Vec3& LocalScale() const { return local_.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, local_.rotation, local_.scale}); }
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale) { SetLocalPose({local_.position, local_.rotation, scale}); }

    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    /// A world direction in the object's own axes; position and scale play no part.
    Vec3 ToLocalDirection(const Vec3& direction) const { return glm::conjugate(Rotation()) * direction; }

    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    /// Changes whenever the world pose may have, so that others can tell without comparing poses.
    std::uint32_t PoseVersion() const { return poseVersion_; }

    /// Where it is seen: the world pose, but for bodies and their children between physics steps.
    Pose DrawnPose() const;
    /// In world space. Holds until the object is next placed.
    void SetDrawnPose(const Pose& pose) { drawn_ = pose; }

    // Components. `T` may be a base class or an interface; a search gives the first match.

    /// Adds missing companions first. On an active object OnCreated and OnEnabled run inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    Ref<T> Get() const {
        for (int i = 0; i < ComponentCount(); ++i) {
            if (T* match = ComponentAs<T>(i)) return match;
        }
        return {};
    }

    /// On this object or its nearest parent that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// On this object or below it, in hierarchy order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (!IsFoundBy(search)) return {};
        Ref<T> found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_[static_cast<std::size_t>(index)]; }

    /// Calls each running component that is a `T`. One that throws is logged and the rest still run.
    template <class T, class Call>
    void Notify(Call&& call) const {
        for (int i = 0, count = ComponentCount(); i < count; ++i) {
            T* match = IsRunningAt(i) ? ComponentAs<T>(i) : nullptr;
            if (match) Guarded(dynamic_cast<const Tracked*>(match), [&] { call(*match); });
        }
    }

private:
    friend class ObjectPath;
    friend class SceneBuilder;
    friend class World;

    bool IsFoundBy(Search search) const {
        return !doomed_ && (activeInScene_ || search != Search::ActiveOnly);
    }
    bool IsRunningAt(int index) const;

    /// Null for one that is about to be destroyed by itself.
    Component* LastingComponentAt(int index) const;

    template <class T>
    T* ComponentAs(int index) const {
        return dynamic_cast<T*>(LastingComponentAt(index));
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        if (!IsFoundBy(search)) return;
        for (int i = 0; i < ComponentCount(); ++i) {
            if (T* match = ComponentAs<T>(i)) found.push_back(match);
        }
        for (const auto& child : children_) child->Collect(found, search);
    }

    Component& Attach(const TypeInfo& type);
    void AddCompanionsOf(const TypeInfo& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void MarkMoved();
    void MarkDoomed();

    /// Brings the flags of the whole branch up to date, and only then tells its components.
    void RefreshActivity();
    void UpdateActivity(std::vector<Ref<Component>>& changed);

    SceneObject* parent_ = nullptr;  ///< Roots hang from a nameless holder, which alone has none.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    mutable Pose world_;
    mutable bool worldIsStale_ = true;
    std::optional<Pose> drawn_;
    std::uint32_t poseVersion_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
    bool keptAcrossLoads_ = false;
};

}  // namespace Engine
