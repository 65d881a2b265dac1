/*
 * Gives each Tracked object a slot in the shared generation table, taking over the slots of dead
 * objects first. A handle copies its slot's generation at birth, and the destructor moves that
 * number on, so older handles stop matching.
 */
#include "engine/core/tracked.h"

#include "engine/core/type_name.h"

namespace Engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        handle_.index_ = static_cast<std::uint32_t>(Handle::generations_.size());
        Handle::generations_.push_back(1);
        freeSlots.reserve(Handle::generations_.capacity());  // So that dying never allocates.
    } else {
        handle_.index_ = freeSlots.back();
        freeSlots.pop_back();
    }
    handle_.generation_ = Handle::generations_[handle_.index_];
}

Tracked::~Tracked() {
    std::uint32_t& generation = Handle::generations_[handle_.index_];
    // 0 marks the handle of nothing, so a generation that wraps round skips it.
    if (++generation == 0) generation = 1;
    freeSlots.push_back(handle_.index_);
}

std::string Tracked::DebugName() const {
    return SimpleTypeName(typeid(*this));
}

std::size_t Tracked::LiveCount() {
    return Handle::generations_.size() - freeSlots.size();
}

}  // namespace Engine
