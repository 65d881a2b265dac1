/*
 * Shows one level on a carousel page. SetMapData stores the level and refreshes labels and tint,
 * and the first frame passes the item's own data through it.
 */
#include "game/menu/maps/map_scroll_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

using namespace Engine;

namespace Velmora::Menu {

void MapScrollItem::Describe(Type<MapScrollItem>& type) {
    type.Heading("Data");
    type.Field("mapData", &MapScrollItem::mapData);
    type.Heading("UI References");
    type.Field("levelText", &MapScrollItem::levelText);
    type.Field("levelNumberText", &MapScrollItem::levelNumberText);
    type.Field("mapImageDisplay", &MapScrollItem::mapImageDisplay);
}

void MapScrollItem::SetMapData(AssetRef<MapData> data) {
    mapData = std::move(data);
    RefreshLabels();
    // ShowLock reads the level unchecked, so an item without one skips it.
    if (mapData) ShowLock();
}

}  // namespace Velmora::Menu
