#pragma once

#include <string>

#include "engine/scene/types/type.h"

namespace Engine {
class Picture;
}

namespace Velmora::Menu {

/// One level of the catalogue.
class MapData : public Engine::Asset {
public:
    static void Describe(Engine::Type<MapData>& type);

    int mapNumber = 0;  ///< From 1. The key for saves, unlocks and leaderboards.
    std::string mapName;
    std::string sceneName;
    Engine::AssetRef<Engine::Picture> mapImage;
    std::string mapDescription;
};

}  // namespace Velmora::Menu
