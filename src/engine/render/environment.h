#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/stage.h"

namespace Engine {

/// Gives the scene its sun, ambient light, sky and fog.
class Environment : public Staged<Environment>, public Atmosphere {
public:
    static void Describe(Type<Environment>& type);

    /// That of the last enabled environment, or the default one.
    static Atmosphere InForce();
};

}  // namespace Engine
