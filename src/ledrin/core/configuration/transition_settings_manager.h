#pragma once

#include <utility>

#include "engine/core/tracked.h"
#include "ledrin/core/configuration/page_transition_settings.h"
#include "ledrin/core/transitions/transition_type.h"

namespace Ledrin::Core {

/// Says which settings each kind of transition uses. A record among the page manager's fields.
class TransitionSettingsManager final : public Engine::Tracked {
public:
    static void Describe(Engine::Type<TransitionSettingsManager>& type);

    Engine::AssetRef<PageTransitionSettings> defaultTransitionSettings;
    Engine::AssetRef<PageTransitionSettings> fadeTransitionSettings;
    Engine::AssetRef<PageTransitionSettings> slideTransitionSettings;
    Engine::AssetRef<PageTransitionSettings> scaleTransitionSettings;

    /// The kind's own asset, else the default one, else the fallback: never nothing.
    SettingsRef GetTransitionSettings(TransitionType transitionType);
    SettingsRef DefaultSettings();

    /// Made, with a warning, when first needed.
    SettingsRef FallbackSettings();
    void SetRuntimeSettings(SettingsRef settings) { _fallbackSettings = std::move(settings); }

    /// No designer has filled in any of it.
    bool IsBlank() const;

private:
    SettingsRef _fallbackSettings;
};

}  // namespace Ledrin::Core
