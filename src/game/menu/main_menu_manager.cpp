/*
 * Sets the page that the menu opens on and moves between the main page and the map page when their
 * buttons are clicked. At the first frame it reads the wish kept by the MenuNavigationManager,
 * sets the page and clears the wish. It then compares the levels of the catalogue with the cards
 * below the map page and logs an error for each mismatch.
 */
#include "game/menu/main_menu_manager.h"

#include "engine/tween/tweens.h"
#include "game/menu/maps/map_scroll_item.h"
#include "game/player/menu_navigation_manager.h"
#include "game/race/progression/catalogue_faults.h"
#include "game/race/progression/progression_manager.h"
#include "ledrin/core/page_manager.h"
#include "ledrin/core/pages/page.h"

using namespace Engine;
using Ledrin::Core::PageManager;

namespace Velmora::Menu {

void MainMenuManager::Describe(Type<MainMenuManager>& type) {
    type.Heading("UI Panels");
    type.Field("mapSelectionPage", &MainMenuManager::mapSelectionPage).Required();
    type.Field("mainMenuPage", &MainMenuManager::mainMenuPage).Required();
    type.Callable("OnStartRaceButtonClicked", &MainMenuManager::OnStartRaceButtonClicked);
    type.Callable("OnBackToMenuButtonClicked", &MainMenuManager::OnBackToMenuButtonClicked);
    type.Callable("OnQuitButtonClicked", &MainMenuManager::OnQuitButtonClicked);
}

void MainMenuManager::OnCreated() {
    constexpr int TweenCapacity = 200;
    constexpr int SequenceCapacity = 10;
    Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
}

void MainMenuManager::OnFirstFrame() {
    const auto intent = Managers::MenuNavigationManager::Instance();
    PageManager::Instance()->SetCurrentPageImmediate(intent->ShouldOpenMapSelection() ? mapSelectionPage
                                                                                      : mainMenuPage);
    // The wish counts once; left set, it would still hold for whoever asks next.
    intent->SetShouldOpenMapSelection(false);
    ReportUnmatchedCards();
}

void MainMenuManager::ReportUnmatchedCards() const {
    const auto progression = ProgressionManager::Instance();
    // Against an empty catalogue every card would look unmatched, so nothing is compared.
    if (!progression || progression->allMaps.empty()) return;  // Refused or unset, which has been said.
    std::vector<LevelCard> cards;
    // Inactive cards count too, since the map page may be hidden while the main page is the one
    // opened.
    for (const auto& card :
         mapSelectionPage->Object().GetAllInChildren<MapScrollItem>(Search::IncludeInactive))
        cards.push_back({card->Object().Path(), card->Data()});
    for (const std::string& fault : UnmatchedCards(progression->allMaps, cards))
        Log::Error("MainMenuManager: {}.", fault);
}

void MainMenuManager::OnStartRaceButtonClicked() {
    PageManager::Instance()->NavigateToPage(mapSelectionPage);
}

void MainMenuManager::OnBackToMenuButtonClicked() {
    PageManager::Instance()->NavigateToPage(mainMenuPage);
}

void MainMenuManager::OnQuitButtonClicked() {
    World::Quit();
}

}  // namespace Velmora::Menu
