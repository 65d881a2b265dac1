#pragma once

#include "engine/scene/component.h"

namespace Ledrin::Core {
class Page;
}

namespace Velmora::Menu {

/// Opens the menu on the right page, and answers the main menu's buttons.
class MainMenuManager : public Engine::Component {
public:
    static void Describe(Engine::Type<MainMenuManager>& type);

    void OnStartRaceButtonClicked();
    void OnBackToMenuButtonClicked();
    void OnQuitButtonClicked();

    Engine::Ref<Ledrin::Core::Page> mapSelectionPage;
    Engine::Ref<Ledrin::Core::Page> mainMenuPage;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace Velmora::Menu
