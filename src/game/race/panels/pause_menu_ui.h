/*
 * Declares a component whose button references may stay unset, in which case OnFirstFrame skips
 * them.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

/// The pause panel's three buttons.
class PauseMenuUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PauseMenuUI>& type);

    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::Button> mainMenuButton;
    // Handed to LeaveFor as it stands, so it must name a scene that can be loaded.
    std::string mainMenuSceneName = "Menu";

private:
    void OnFirstFrame() override;

    void OnContinueClicked();
    void OnRestartClicked();
    void OnMainMenuClicked();
};
