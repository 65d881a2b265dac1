#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/race/progression/map_data.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Velmora::Menu {

/// What a carousel page and a level's button have in common: they show one level, grey while it is locked.
class LevelView : public Engine::Component {
public:
    Engine::AssetRef<MapData> mapData;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> mapImageDisplay;

protected:
    /// Also renames the object after the level. Does nothing without one.
    void ShowLevel(Engine::Ref<Engine::Label> nameText, std::string_view objectPrefix);

    /// Tints the picture, and tells whether the level is unlocked. Needs a level.
    bool ShowLock();
};

/// True also when there is no progression to ask.
bool IsUnlocked(const MapData& map);

}  // namespace Velmora::Menu
