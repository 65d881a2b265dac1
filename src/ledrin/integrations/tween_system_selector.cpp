/*
 * Adds a tween engine to the selector's own object, either directly or by way of
 * TweenSystemFactory.
 */
#include "ledrin/integrations/tween_system_selector.h"

#include "ledrin/integrations/builtin_tween_system.h"
#include "ledrin/integrations/package_tween_system.h"
#include "ledrin/integrations/tween_system_factory.h"

namespace Ledrin::Integrations {

using namespace Engine;

void TweenSystemSelector::Describe(Type<TweenSystemSelector>& type) {
    type.Field("preferredSystem", &TweenSystemSelector::preferredSystem);
}

Core::ITweenSystem& TweenSystemSelector::CreateTweenSystem() {
    switch (preferredSystem) {
        case TweenSystemType::BuiltIn: return Object().Add<BuiltinTweenSystem>();
        case TweenSystemType::PackageTween: return Object().Add<PackageTweenSystem>();
        // AltTweenA and AltTweenB land here as well as Auto, so preferring one of them can still
        // give PackageTween, when the asset selects it or is missing.
        default: return TweenSystemFactory::CreateTweenSystem(Object());
    }
}

}  // namespace Ledrin::Integrations
