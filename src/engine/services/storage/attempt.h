#pragma once

#include <exception>

#include "engine/services/service_error.h"

namespace Engine {

/// Runs `work`, and turns what it throws into an error for an answer to report.
template <class Work>
ServiceError Attempt(Work&& work) {
    try {
        work();
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace Engine
