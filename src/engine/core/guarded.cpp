/*
 * Logs an exception under the culprit's name, or a general one if the culprit no longer exists.
 */
#include "engine/core/guarded.h"

#include "engine/core/log.h"

namespace Engine {

void LogFailure(Ref<const Tracked> culprit, const std::exception& failure) {
    Log::Error("{}: {}", culprit ? culprit->DebugName() : "A destroyed object", failure.what());
}

}  // namespace Engine
