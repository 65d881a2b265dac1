#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/tracked.h"

namespace Engine {

/// What a suspended routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, End };

    Kind kind = Kind::Frame;
    float seconds = 0.0f;
    Handle pending;  ///< For Kind::End: the wait is over when this is gone.
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

/// Like RealSeconds, it ends in the next frame at the earliest.
inline Wait GameSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Ends after the next step's simulation and contact callbacks.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// A sequence spread over frames: a coroutine that Component::StartRoutine runs. It can co_await a
/// Wait, another Routine, a RunningRoutine or a Tween.
///
/// A routine that is a member of a Tracked object ends with that object, whoever runs it; a routine
/// that was waiting for it goes on. Take parameters by value: a reference would not outlast a wait.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class Routine::promise_type {
public:
    promise_type() = default;

    /// The compiler passes a member routine its object first.
    template <class Self, class... Parameters>
    explicit promise_type(Self& self, Parameters&...) {
        if constexpr (std::is_base_of_v<Tracked, std::remove_reference_t<Self>>) owner_ = self.GetHandle();
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure_ = std::current_exception(); }

    std::suspend_always await_transform(const Wait& wait) {
        wait_ = wait;
        return {};
    }

    std::suspend_always await_transform(Routine&& nested) {
        nested_ = std::move(nested);
        return {};
    }

    template <class Pending>
    auto await_transform(const Pending& pending) -> decltype(pending.UntilEnded(), std::suspend_always{}) {
        return await_transform(pending.UntilEnded());
    }

private:
    friend class RoutineRunner;

    std::optional<Handle> owner_;
    Wait wait_;
    std::optional<Routine> nested_;
    std::exception_ptr failure_;
};

}  // namespace Engine
