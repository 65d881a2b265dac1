#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/tracked.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef();

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` is a Tracked class, or an interface that the Tracked target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(HandleOf(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target_(other.Get()), handle_(other.GetHandle()) {}

    /// Null when empty. Good until the end of the frame; keep the Ref, not the pointer.
    T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }

    T& operator*() const {
        if (!handle_.IsAlive()) ThrowEmptyRef();
        return *target_;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle_.IsAlive(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle_; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    static Handle HandleOf(T* target) {
        const auto* tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->GetHandle() : Handle{};
    }

    T* target_ = nullptr;
    Handle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
