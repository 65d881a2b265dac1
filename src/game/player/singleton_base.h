#pragma once

#include "engine/scene/types/type_registry.h"

/// What all persistent managers share.
class SingletonBase {
public:
    SingletonBase() = delete;

    /// While this is set, no manager is found or created.
    static bool ApplicationIsQuitting() { return applicationIsQuitting_; }
    static void SetApplicationIsQuitting(bool quitting) { applicationIsQuitting_ = quitting; }

private:
    friend void RegisterPlayer(Engine::TypeRegistry& types);

    // The editor starts the engine many times in one process.
    static void ResetStatics() { applicationIsQuitting_ = false; }
    static void ResetOnPlayMode() { ResetStatics(); }

    static inline bool applicationIsQuitting_ = false;
};
