#pragma once

#include "game/menu/maps/level_view.h"

namespace Engine {
class Button;
}

namespace Velmora::Menu {

class MapSelectionManager;

/// A button that starts one level: the simple alternative to the carousel.
class MapButton : public LevelView {
public:
    static void Describe(Engine::Type<MapButton>& type);

    /// Leaves the lock as it was.
    void SetMapData(Engine::AssetRef<MapData> data);
    void OnMapButtonClicked();

    Engine::Ref<Engine::Label> LevelNumberText;  ///< Shows the level's name.

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEdited() override { RefreshLabels(); }

    void RefreshLabels() { ShowLevel(LevelNumberText, "Btn_Map"); }

    Engine::Ref<Engine::Button> button;
    Engine::Ref<MapSelectionManager> mapSelectionManager;
};

}  // namespace Velmora::Menu
