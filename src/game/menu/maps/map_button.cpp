/*
 * Ties a button to one level. At the first frame it finds the MapSelectionManager, shows the level
 * and lets the lock decide whether the button can be used; a click then hands the level's scene
 * name to that manager. Later data changes refresh the labels only.
 */
#include "game/menu/maps/map_button.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu/maps/map_selection_manager.h"

using namespace Engine;

namespace Velmora::Menu {

void MapButton::Describe(Type<MapButton>& type) {
    type.Needs<Button>();
    type.Heading("Data");
    type.Field("mapData", &MapButton::mapData);
    type.Heading("UI References");
    type.Field("levelText", &MapButton::levelText);
    type.Field("LevelNumberText", &MapButton::LevelNumberText);
    type.Field("mapImageDisplay", &MapButton::mapImageDisplay);
}

void MapButton::OnCreated() {
    // Describe declares the Button as needed, which is why it is used below without a check.
    button = Object().Get<Button>();
}

void MapButton::OnFirstFrame() {
    mapSelectionManager = World::Find<MapSelectionManager>();
    RefreshLabels();
    // ShowLock needs a level. Without one the button keeps its state, and a click logs the missing
    // data.
    if (mapData) button->interactable = ShowLock();
    button->onClick.Subscribe(this, &MapButton::OnMapButtonClicked);
}

void MapButton::SetMapData(AssetRef<MapData> data) {
    mapData = std::move(data);
    RefreshLabels();
}

void MapButton::OnMapButtonClicked() {
    if (!mapData) {
        Log::Error("MapData is missing on button {}", Object().name);
    } else if (!mapSelectionManager) {
        Log::Error("MapSelectionManager not found in the scene! Make sure it is present.");
    } else {
        mapSelectionManager->LoadMap(mapData->sceneName);
    }
}

}  // namespace Velmora::Menu
