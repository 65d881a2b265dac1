/*
 * Fills in the labels, picture and tint that carousel pages and level buttons share. ShowLevel
 * copies the level's data to those widgets that are set; ShowLock adds the locked look, after
 * IsUnlocked has asked the ProgressionManager.
 */
#include "game/menu/maps/level_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/race/progression/progression_manager.h"

using namespace Engine;

namespace Velmora::Menu {

void LevelView::ShowLevel(Ref<Label> nameText, std::string_view objectPrefix) {
    if (!mapData) return;
    if (levelText) levelText->SetText("LEVEL {0}", mapData->mapNumber);
    if (nameText) nameText->SetText(mapData->mapName);
    // A level without a picture keeps the one already displayed.
    if (mapImageDisplay && mapData->mapImage) mapImageDisplay->picture = mapData->mapImage;
    // Prefix "Btn_Map", number 3 and name "Desert" give "Btn_Map_3_Desert".
    Object().name = fmt::format("{}_{}_{}", objectPrefix, mapData->mapNumber, mapData->mapName);
}

bool LevelView::ShowLock() {
    constexpr Color LockedTint{0.5f, 0.5f, 0.5f, 1.0f};
    const bool isUnlocked = IsUnlocked(*mapData);
    if (mapImageDisplay) mapImageDisplay->color = isUnlocked ? Colors::White : LockedTint;
    return isUnlocked;
}

bool IsUnlocked(const MapData& map) {
    const auto progression = ProgressionManager::Instance();
    return !progression || progression->IsLevelUnlocked(map.mapNumber);
}

}  // namespace Velmora::Menu
