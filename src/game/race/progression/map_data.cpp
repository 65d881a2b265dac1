/*
 * Tells the engine which fields a catalogue entry has, grouped under two headings, with the scene
 * name marked hidden and the description marked as five lines long.
 */
#include "game/race/progression/map_data.h"

#include "engine/render/picture.h"

namespace Velmora::Menu {

void MapData::Describe(Engine::Type<MapData>& type) {
    type.Menu("Velmora/Map Data", "NewMapData");
    type.Heading("Map Information");
    type.Field("mapNumber", &MapData::mapNumber);
    type.Field("mapName", &MapData::mapName);
    type.Field("sceneName", &MapData::sceneName).Hidden();
    type.Heading("Visuals");
    type.Field("mapImage", &MapData::mapImage);
    type.Field("mapDescription", &MapData::mapDescription).Lines(5);
}

}  // namespace Velmora::Menu
