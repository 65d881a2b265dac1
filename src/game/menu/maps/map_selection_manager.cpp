/*
 * Passes a request for a level, by scene name or by scene index, on to the loading screen, which
 * does the load. Both entry points look the screen up afresh at each call through one helper. When
 * no screen turns up, the request is dropped with an error in the log.
 */
#include "game/menu/maps/map_selection_manager.h"

#include "engine/core/log.h"
#include "game/menu/loading/loading_screen_manager.h"

using namespace Engine;

namespace Velmora::Menu {

void MapSelectionManager::Describe(Type<MapSelectionManager>& type) {
    type.Heading("Loading Screen");
    type.Field("loadingScreenManager", &MapSelectionManager::loadingScreenManager)
        .Tooltip("Reference to the LoadingScreenManager. If null, will try to find it automatically.");
    type.Callable("LoadMap", &MapSelectionManager::LoadMap);
    type.Callable("LoadMapByIndex", &MapSelectionManager::LoadMapByIndex);
}

void MapSelectionManager::LoadMap(const std::string& mapSceneName) {
    if (const auto screen = FindLoadingScreen()) screen->LoadScene(mapSceneName);
}

void MapSelectionManager::LoadMapByIndex(int sceneIndex) {
    if (const auto screen = FindLoadingScreen()) screen->LoadScene(sceneIndex);
}

// The field's reference may be empty when it is handed to Find. Callers must test the result, but
// need not log: the error is written here for both of them.
Ref<UI::LoadingScreenManager> MapSelectionManager::FindLoadingScreen() const {
    const auto screen = UI::LoadingScreenManager::Find(loadingScreenManager);
    if (!screen)
        Log::Error(
            "LoadingScreenManager not found! Please ensure a LoadingScreenManager exists in the scene.");
    return screen;
}

}  // namespace Velmora::Menu
