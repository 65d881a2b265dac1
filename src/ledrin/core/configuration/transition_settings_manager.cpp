/*
 * Picks the settings for a transition by trying the kind's own asset, then the default asset, then
 * a fallback object built in code. Each step is taken only when the one before it is unassigned.
 */
#include "ledrin/core/configuration/transition_settings_manager.h"

#include "engine/core/log.h"
#include "ledrin/core/configuration/runtime_transition_settings.h"

namespace Ledrin::Core {

using namespace Engine;

void TransitionSettingsManager::Describe(Type<TransitionSettingsManager>& type) {
    type.Heading("Default Settings");
    type.Field("defaultTransitionSettings", &TransitionSettingsManager::defaultTransitionSettings);
    type.Heading("Specific Transition Settings (Optional)");
    type.Field("fadeTransitionSettings", &TransitionSettingsManager::fadeTransitionSettings);
    type.Field("slideTransitionSettings", &TransitionSettingsManager::slideTransitionSettings);
    type.Field("scaleTransitionSettings", &TransitionSettingsManager::scaleTransitionSettings);
}

// For a slide with no slide asset, the default asset is returned if there is one, else the
// fallback. Kinds without a slot of their own, Default among them, go straight to DefaultSettings.
SettingsRef TransitionSettingsManager::GetTransitionSettings(TransitionType transitionType) {
    if (IsSlide(transitionType) && slideTransitionSettings) return slideTransitionSettings;
    if (transitionType == TransitionType::Scale && scaleTransitionSettings) return scaleTransitionSettings;
    if (transitionType == TransitionType::Fade && fadeTransitionSettings) return fadeTransitionSettings;
    return DefaultSettings();
}

SettingsRef TransitionSettingsManager::DefaultSettings() {
    return defaultTransitionSettings ? defaultTransitionSettings : FallbackSettings();
}

SettingsRef TransitionSettingsManager::FallbackSettings() {
    // The object is kept, so the warning is not repeated at each transition. Settings given
    // earlier through SetRuntimeSettings are used instead, without a warning.
    if (!_fallbackSettings) {
        _fallbackSettings = std::make_shared<RuntimeTransitionSettings>();
        Log::Warning("Ledrin: Default transition settings not assigned. Using fallback runtime settings.");
    }
    return _fallbackSettings;
}

// Looks at the four asset slots only; run-time settings do not count.
bool TransitionSettingsManager::IsBlank() const {
    return !defaultTransitionSettings && !fadeTransitionSettings && !slideTransitionSettings &&
           !scaleTransitionSettings;
}

}  // namespace Ledrin::Core
