#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Corvane {

/// The level-complete panel. Each time it is shown it fills itself from the latest completion.
class FinishLevelUI : public Engine::Component {
public:
    static void Describe(Engine::Type<FinishLevelUI>& type);

    Engine::Ref<Engine::Label> timeText;
    Engine::Ref<Engine::Label> respawnText;
    Engine::Ref<Engine::Label> bestTimeText;
    Engine::Ref<Engine::Label> bestRespawnsText;
    Engine::Ref<Engine::SceneObject> newBestIndicator;
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::Button> menuButton;
    Engine::Ref<Engine::Button> nextLevelButton;
    /// Says when the race is not stored yet, and empty otherwise.
    Engine::Ref<Engine::Label> storageText;
    std::string menuSceneName = "Menu";  ///< Used only when the scene has no RaceFinishHandler.

private:
    void OnEnabled() override { UpdateUI(); }
    void OnFirstFrame() override;
    /// The answers of the store and the service may come while the panel is shown.
    void OnFrame() override { UpdateStorageText(); }

    void UpdateUI();
    void UpdateBestRecords();
    void UpdateNextLevelButton();
    void UpdateStorageText();
    void OnRestartClicked();
    void OnMenuClicked();
    void OnNextLevelClicked();
};

}  // namespace Corvane
