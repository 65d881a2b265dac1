/*
 * Declares a component that turns a scene name or index into a load by the loading screen.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Velmora::UI {
class LoadingScreenManager;
}

namespace Velmora::Menu {

/// Hands a level's scene to the loading screen.
class MapSelectionManager : public Engine::Component {
public:
    static void Describe(Engine::Type<MapSelectionManager>& type);

    void LoadMap(const std::string& mapSceneName);
    // The index goes to the loading screen unchecked, so the caller answers for its range.
    void LoadMapByIndex(int sceneIndex);

    Engine::Ref<UI::LoadingScreenManager> loadingScreenManager;

private:
    Engine::Ref<UI::LoadingScreenManager> FindLoadingScreen() const;
};

}  // namespace Velmora::Menu
