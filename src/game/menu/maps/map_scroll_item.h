#pragma once

#include "game/menu/maps/level_view.h"

namespace Velmora::Menu {

/// One page of the map selection's carousel.
class MapScrollItem : public LevelView {
public:
    static void Describe(Engine::Type<MapScrollItem>& type);

    const Engine::AssetRef<MapData>& Data() const { return mapData; }
    void SetMapData(Engine::AssetRef<MapData> data);

    Engine::Ref<Engine::Label> levelNumberText;  ///< Shows the level's name.

private:
    void OnFirstFrame() override { SetMapData(mapData); }
    void OnEdited() override { RefreshLabels(); }

    void RefreshLabels() { ShowLevel(levelNumberText, "ScrollItem_Map"); }
};

}  // namespace Velmora::Menu
