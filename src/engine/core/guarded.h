#pragma once

#include <exception>

#include "engine/core/ref.h"

namespace Engine {

void LogFailure(Ref<const Tracked> culprit, const std::exception& failure);

/// Runs `call`. If it throws, logs that under the culprit's name and returns false:
/// a mistake costs one callback, never the process.
template <class Call>
bool Guarded(Ref<const Tracked> culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
        return false;
    }
}

}  // namespace Engine
