#pragma once

#include "engine/scene/assets/asset.h"
#include "engine/scene/types/type.h"

namespace Ledrin::Integrations {

/// Selects the tween engine for every page manager: the asset resources/TweenSettings.json.
class TweenSettings final : public Engine::Asset {
public:
    /// The two alternatives are not available, and give the built-in engine with a warning.
    enum class TweenSystemType { BuiltIn, PackageTween, AltTweenA, AltTweenB };

    friend constexpr auto EnumNames(TweenSystemType) {
        return std::array{"BuiltIn", "PackageTween", "AltTweenA", "AltTweenB"};
    }

    static void Describe(Engine::Type<TweenSettings>& type);

    /// Kept for the rest of the run once it is found; nothing while there is none.
    static Engine::AssetRef<TweenSettings> Instance();
    static void ForgetInstance() { _instance = nullptr; }

    TweenSystemType selectedSystem = TweenSystemType::BuiltIn;

private:
    static inline Engine::AssetRef<TweenSettings> _instance;
};

}  // namespace Ledrin::Integrations
