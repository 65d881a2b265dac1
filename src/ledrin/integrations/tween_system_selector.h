#pragma once

#include "engine/scene/component.h"
#include "ledrin/core/transitions/i_tween_system.h"

namespace Ledrin::Integrations {

/// Chooses a tween engine for its own object.
class TweenSystemSelector final : public Engine::Component {
public:
    /// All but BuiltIn and PackageTween leave the choice to the TweenSettings asset.
    enum class TweenSystemType { Auto, BuiltIn, PackageTween, AltTweenA, AltTweenB };

    friend constexpr auto EnumNames(TweenSystemType) {
        return std::array{"Auto", "BuiltIn", "PackageTween", "AltTweenA", "AltTweenB"};
    }

    static void Describe(Engine::Type<TweenSystemSelector>& type);

    TweenSystemType preferredSystem = TweenSystemType::Auto;

    Core::ITweenSystem& CreateTweenSystem();
};

}  // namespace Ledrin::Integrations
