#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Says whether one particular Tracked object still exists. Starts as the handle of nothing.
class Handle {
public:
    bool IsAlive() const { return generation_ != 0 && generations_[index_] == generation_; }

    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    /// By slot. A slot's generation moves on when its object dies, which strands the old handles.
    static inline std::vector<std::uint32_t> generations_;

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// Base of whatever can be held by a Ref, or own listeners, routines and tweens. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle_; }

    /// What the log calls this when one of its callbacks fails.
    virtual std::string DebugName() const;

    /// Objects, components, routines, tweens and listeners in existence: a leak shows here.
    static std::size_t LiveCount();

private:
    Handle handle_;
};

}  // namespace Engine
