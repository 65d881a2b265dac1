/*
 * Turns the selected kind into a component on the parent, or into a name for display. Both methods
 * read the choice through SelectedSystem but keep a switch of their own, so a new kind needs a
 * case in each for the name to match the component.
 */
#include "ledrin/integrations/tween_system_factory.h"

#include "engine/core/log.h"
#include "ledrin/integrations/builtin_tween_system.h"
#include "ledrin/integrations/package_tween_system.h"
#include "ledrin/integrations/tween_settings.h"

namespace Ledrin::Integrations {

using namespace Engine;
using enum TweenSettings::TweenSystemType;

namespace {

TweenSettings::TweenSystemType SelectedSystem() {
    const AssetRef<TweenSettings> settings = TweenSettings::Instance();
    // With no asset the choice is PackageTween, whereas an asset left at its default selects
    // BuiltIn.
    return settings ? settings->selectedSystem : PackageTween;
}

}  // namespace

Core::ITweenSystem& TweenSystemFactory::CreateTweenSystem(SceneObject& parent) {
    switch (const auto selected = SelectedSystem()) {
        case AltTweenA:
        case AltTweenB:
            Log::Warning("{} selected but not enabled. Falling back to Built-in.", NameOf(selected));
            [[fallthrough]];
        case BuiltIn: return parent.Add<BuiltinTweenSystem>();
        default: return parent.Add<PackageTweenSystem>();
    }
}

std::string_view TweenSystemFactory::GetAvailableTweenSystem() {
    switch (SelectedSystem()) {
        case BuiltIn: return "Built-in";
        case AltTweenA: return "Built-in (AltTweenA not enabled)";
        case AltTweenB: return "Built-in (AltTweenB not enabled)";
        default: return "PackageTween";
    }
}

}  // namespace Ledrin::Integrations
