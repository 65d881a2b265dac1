#pragma once

#include "engine/scene/component.h"
#include "game/race/progression/map_data.h"

namespace Engine {
class Button;
class Carousel;
class Image;
class ScrollView;
}  // namespace Engine

namespace Velmora::Menu {

class LeaderboardUI;
class MapSelectionManager;

/// Follows the carousel: the level in its middle is the one that Go starts and whose board is opened.
class MapSelectionController : public Engine::Component {
public:
    static void Describe(Engine::Type<MapSelectionController>& type);

    const Engine::AssetRef<MapData>& CurrentMapData() const { return currentMapData; }

    /// Does not test the lock: a locked level's button cannot be pressed.
    void OnGoButtonClicked();
    void OnLeaderboardButtonClicked();
    void OpenLeaderboard() { OnLeaderboardButtonClicked(); }

    Engine::Ref<Engine::Carousel> scrollSnap;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Button> goButton;
    Engine::Ref<Engine::SceneObject> lockIcon;
    Engine::Ref<Engine::Button> leaderboardButton;
    float transitionDuration = 0.5f;           ///< Seconds of game time, half out and half in.
    Engine::Ref<LeaderboardUI> leaderboardUI;  ///< Without one, the platform's own view is used.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;

    Engine::Routine SelectInitialPage();
    int PageCount() const;
    Engine::AssetRef<MapData> MapOnPage(int pageIndex) const;
    int PageOfLevel(int levelNumber) const;
    void OnPageChanged(int pageIndex, bool immediate);
    void UpdateBackground(const Engine::AssetRef<Engine::Picture>& sprite, bool immediate);
    Engine::Routine TransitionBackground(Engine::AssetRef<Engine::Picture> sprite);
    Engine::Routine FadeBackground(float from, float to);
    void UpdateGoButtonState();

    Engine::Ref<MapSelectionManager> mapSelectionManager;
    Engine::AssetRef<MapData> currentMapData;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::RunningRoutine crossFade;
};

}  // namespace Velmora::Menu
