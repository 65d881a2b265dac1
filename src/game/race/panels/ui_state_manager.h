#pragma once

#include "engine/scene/component.h"
#include "game/race/game_state.h"

/// Shows the panels that go with the race's state. It runs on real time, since a pause stops game time.
class UIStateManager : public Engine::Component {
public:
    using Panel = Engine::Ref<Engine::SceneObject>;

    static void Describe(Engine::Type<UIStateManager>& type);

    Panel hudPanel;
    Panel pausePanel;
    Panel gameOverPanel;
    Panel finishPanel;
    float finishScreenDelay = 2.0f;  ///< Seconds in which the finish camera has the screen to itself.
    float fadeDuration = 0.5f;       ///< Seconds.

private:
    void OnFirstFrame() override;

    void OnGameStateChanged(GameState state);
    void ShowPanel(const Panel& panel, bool fade);
    static void HidePanel(const Panel& panel);
    Engine::Routine ShowFinishPanelRoutine();
    Engine::Routine FadeInRoutine(Panel panel) const;
};
