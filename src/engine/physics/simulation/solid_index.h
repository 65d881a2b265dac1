#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/geometry/mesh_tree.h"
#include "engine/physics/simulation/solid.h"

namespace Engine {

/// Finds the running colliders by place. It works on those that have changed and no others, so the
/// amount of scenery hardly matters to a step.
class SolidIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChanged(const Collider& collider);

    /// Looks at the next `count` colliders in turn, for changes that nobody has announced.
    void Audit(std::size_t count);
    std::size_t Size() const { return entries_.size(); }

    /// Replaces the content of `found`, which is good until a collider is added.
    void Find(const Bounds& region, std::vector<const Solid*>& found);

    /// The colliders that are part of some body.
    const std::vector<Collider*>& Carried() const { return carried_; }
    const Solid& SolidOf(const Collider& collider) const { return entries_[*collider.slot_].solid; }

private:
    struct Entry {
        Solid solid;  ///< Without a collider while the slot is free.
        btDbvtNode* leaf = nullptr;
        bool isStale = false;
    };

    void RefreshStale();
    void Refresh(std::size_t slot);
    void Unlink(Entry& entry);
    void Visit(const btDbvtNode& node, const btDbvtVolume& region, std::vector<const Solid*>& found) const;

    std::vector<Entry> entries_;
    std::vector<std::size_t> freeSlots_;
    std::vector<std::size_t> staleSlots_;
    std::vector<Collider*> carried_;
    std::size_t nextAudited_ = 0;
    btDbvt tree_;
    MeshTrees meshTrees_;
};

}  // namespace Engine
