#pragma once

#include "engine/scene/assets/asset.h"
#include "engine/scene/types/type.h"
#include "ledrin/core/configuration/stored_transition_settings.h"

namespace Ledrin::Core {

/// Transition settings as a designer's data asset.
class PageTransitionSettings final : public Engine::Asset, public StoredTransitionSettings {
public:
    static void Describe(Engine::Type<PageTransitionSettings>& type);
};

}  // namespace Ledrin::Core
