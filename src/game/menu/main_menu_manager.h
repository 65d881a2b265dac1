#pragma once

#include "engine/scene/component.h"

namespace Ledrin::Core {
class Page;
}

namespace Velmora::Menu {

/// Opens the menu on the right page, and answers the main menu's buttons. As it opens, it reports every
/// level of the catalogue without exactly one card on the map page, and every card whose level the catalogue
/// lacks.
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

    void ReportUnmatchedCards() const;
};

}  // namespace Velmora::Menu
