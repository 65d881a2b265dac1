#pragma once

#include <functional>
#include <utility>

#include "engine/core/guarded.h"

namespace Engine {

/// The callback of a request, written `{this, [this](bool success) { ... }}`. It is dropped once its
/// owner is destroyed, and `{}` stands for none. One that throws is logged.
template <class... Args>
class Answer {
public:
    Answer() = default;
    Answer(const Tracked* owner, std::function<void(Args...)> call) : owner_(owner), call_(std::move(call)) {}

    void operator()(Args... arguments) const {
        if (owner_ && call_) Guarded(owner_, [&] { call_(arguments...); });
    }

private:
    Ref<const Tracked> owner_;
    std::function<void(Args...)> call_;
};

}  // namespace Engine
