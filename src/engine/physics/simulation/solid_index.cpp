/*
 * Keeps each running collider in a numbered slot and its bounds in a Bullet tree that is searched
 * by region. Changes only mark a slot as stale; the next Find brings the marked slots up to date
 * before it searches. Slots are reused, and a leaf holds its slot's number rather than a pointer,
 * since `entries_` may move as it grows.
 */
#include "engine/physics/simulation/solid_index.h"

#include <utility>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/geometry/limits.h"

namespace Engine {
namespace {

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

}  // namespace

void SolidIndex::Add(Collider& collider) {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(entries_.size());
        entries_.emplace_back();
        // Room for every slot at once, so that the push_back in Remove never has to allocate.
        freeSlots_.reserve(entries_.capacity());
    }
    collider.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    entries_[*collider.slot_].solid = {&collider, collider.AttachedBody()};
    if (SolidOf(collider).body) carried_.push_back(&collider);
    NoteChanged(collider);
}

// The slot may still be on the stale list. Refresh then finds no collider in it, or the next one
// to take the slot.
void SolidIndex::Remove(Collider& collider) {
    Entry& entry = entries_[*collider.slot_];
    Unlink(entry);
    entry.solid = {};
    std::erase(carried_, &collider);
    freeSlots_.push_back(*collider.slot_);
    collider.slot_.reset();
}

void SolidIndex::NoteChanged(const Collider& collider) {
    // The flag lets a slot onto the list once, however often its collider changes between two
    // searches.
    if (collider.slot_ && !std::exchange(entries_[*collider.slot_].isStale, true))
        staleSlots_.push_back(*collider.slot_);
}

void SolidIndex::Audit(std::size_t count) {
    for (std::size_t i = 0; i < std::min(count, entries_.size()); ++i) {
        // Goes on from where the last call stopped: with 3 entries, a count of 2 looks at slots 1
        // and 2, then at 0 and 1. An empty index never gets here, so the remainder is defined.
        nextAudited_ = (nextAudited_ + 1) % entries_.size();
        const Solid& solid = entries_[nextAudited_].solid;
        if (solid.collider && solid.collider->WorldForm() != solid.form) NoteChanged(*solid.collider);
    }
}

void SolidIndex::Find(const Bounds& region, std::vector<const Solid*>& found) {
    RefreshStale();
    found.clear();
    if (tree_.m_root) Visit(*tree_.m_root, VolumeOf(region), found);
}

void SolidIndex::RefreshStale() {
    const int leavesBefore = tree_.m_leaves;
    for (const std::size_t slot : staleSlots_) Refresh(slot);
    staleSlots_.clear();
    // 10 leaves that become 20 are left as they are; 21 cause a rebuild.
    if (tree_.m_leaves <= 2 * leavesBefore) return;

    // A scene has come in. Added one by one along a track, its colliders make more of a list than a tree.
    tree_.optimizeTopDown(/*bu_treshold=*/4);
    meshTrees_.DropUnused();
}

void SolidIndex::Refresh(std::size_t slot) {
    Entry& entry = entries_[slot];
    Solid& solid = entry.solid;
    entry.isStale = false;
    if (!solid.collider) return;

    solid.form = solid.collider->WorldForm();
    solid.tree = meshTrees_.Of(solid.form.mesh);
    const Bounds bounds = solid.form.WorldBounds();
    btDbvtVolume volume = VolumeOf(bounds);
    // A collider outside the world's limits keeps its slot but loses its leaf, and gets a new one
    // if it returns.
    if (!IsInWorld(bounds)) {
        Unlink(entry);
    } else if (entry.leaf) {
        tree_.update(entry.leaf, volume);
    } else {
        entry.leaf = tree_.insert(volume, nullptr);
        entry.leaf->dataAsInt = static_cast<int>(slot);
    }
}

void SolidIndex::Unlink(Entry& entry) {
    if (entry.leaf) tree_.remove(std::exchange(entry.leaf, nullptr));
}

void SolidIndex::Visit(const btDbvtNode& node, const btDbvtVolume& region,
                       std::vector<const Solid*>& found) const {
    if (!Intersect(node.volume, region)) return;
    if (node.isleaf()) {
        found.push_back(&entries_[static_cast<std::size_t>(node.dataAsInt)].solid);
    } else {
        for (const btDbvtNode* child : node.childs) Visit(*child, region, found);
    }
}

}  // namespace Engine
