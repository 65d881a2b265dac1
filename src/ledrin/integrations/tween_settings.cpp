/*
 * Describes the settings asset to the type system and loads it at the first request.
 */
#include "ledrin/integrations/tween_settings.h"

#include "engine/scene/assets/assets.h"

namespace Ledrin::Integrations {

using namespace Engine;

void TweenSettings::Describe(Type<TweenSettings>& type) {
    type.Menu("Ledrin/Tween Settings", "TweenSettings");
    type.Field("selectedSystem", &TweenSettings::selectedSystem);
}

AssetRef<TweenSettings> TweenSettings::Instance() {
    // A failed load leaves the reference empty, so the next call tries again.
    if (!_instance) _instance = Assets::LoadResource<TweenSettings>("TweenSettings");
    return _instance;
}

}  // namespace Ledrin::Integrations
