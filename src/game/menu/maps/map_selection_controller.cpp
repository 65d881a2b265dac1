/*
 * Follows the carousel of the map page: the page in view decides the current level, the
 * background, the Go button and the lock icon. Each enabling starts a routine that waits a frame,
 * turns to the level that a race asked for, if there is one, and applies the page in view; later
 * turns arrive through onPageChanged. Both ways meet in OnPageChanged, which sets currentMapData,
 * and the handlers of the Go and leaderboard buttons act on that.
 */
#include "game/menu/maps/map_selection_controller.h"

#include "engine/scene/game_time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "game/menu/boards/leaderboard_ui.h"
#include "game/menu/maps/map_scroll_item.h"
#include "game/menu/maps/map_selection_manager.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/player/menu_navigation_manager.h"

using namespace Engine;

namespace Velmora::Menu {
namespace {

/// The level that a race asked the menu to turn to, or -1. It is given once.
int TakeTargetLevel() {
    const auto intent = Managers::MenuNavigationManager::Instance();
    if (!intent || intent->LevelToSelectOnMenu() <= 0) return -1;
    const int level = intent->LevelToSelectOnMenu();
    // Cleared as it is read, so that enabling the page again does not turn back to the same level.
    intent->SetLevelToSelectOnMenu(-1);
    return level;
}

}  // namespace

void MapSelectionController::Describe(Type<MapSelectionController>& type) {
    type.Heading("References");
    type.Field("scrollSnap", &MapSelectionController::scrollSnap);
    type.Field("backgroundImage", &MapSelectionController::backgroundImage);
    type.Field("goButton", &MapSelectionController::goButton);
    type.Field("lockIcon", &MapSelectionController::lockIcon);
    type.Field("leaderboardButton", &MapSelectionController::leaderboardButton);
    type.Field("transitionDuration", &MapSelectionController::transitionDuration);
    type.Heading("Leaderboard");
    type.Field("leaderboardUI", &MapSelectionController::leaderboardUI);
    type.Callable("OpenLeaderboard", &MapSelectionController::OpenLeaderboard);
}

void MapSelectionController::OnEnabled() {
    if (scrollSnap) StartRoutine(SelectInitialPage());
}

void MapSelectionController::OnFirstFrame() {
    mapSelectionManager = World::Find<MapSelectionManager>();
    if (scrollSnap) {
        scrollRect = scrollSnap->Object().Get<ScrollView>();
        scrollSnap->onPageChanged.Subscribe(this, [this](int page) { OnPageChanged(page, false); });
    }
    if (goButton) goButton->onClick.Subscribe(this, &MapSelectionController::OnGoButtonClicked);
    if (leaderboardButton)
        leaderboardButton->onClick.Subscribe(this, &MapSelectionController::OnLeaderboardButtonClicked);
}

Routine MapSelectionController::SelectInitialPage() {
    Log::Info("Initializing map selection...");
    // OnEnabled can come before OnFirstFrame, which sets scrollRect. Without that, PageCount is 0,
    // and no page would be found or applied.
    co_await NextFrame();
    Log::Info("Setting initial page based on MenuNavigationManager...");
    // Checked again, as the carousel may have gone during the wait.
    if (!scrollSnap) co_return;

    const int targetLevel = TakeTargetLevel();
    Log::Info("Initializing map selection. Target level: {}", targetLevel);
    if (const int page = targetLevel > 0 ? PageOfLevel(targetLevel) : -1; page >= 0)
        scrollSnap->GoToPage(page, false);
    // Needed even when no level was asked for, since nothing turns the carousel then and no event
    // would set the current level. It skips the cross-fade, as there is no earlier page to fade
    // from.
    OnPageChanged(scrollSnap->CurrentPage(), true);
}

int MapSelectionController::PageCount() const {
    // Zero without a scroll view or content. MapOnPage checks neither, so its callers must stay
    // below this count.
    return scrollRect && scrollRect->content ? scrollRect->content->ChildCount() : 0;
}

AssetRef<MapData> MapSelectionController::MapOnPage(int pageIndex) const {
    const auto item = scrollRect->content->Child(pageIndex).Get<MapScrollItem>();
    // Null both for a child that is no MapScrollItem and for an item without a level.
    return item ? item->Data() : nullptr;
}

int MapSelectionController::PageOfLevel(int levelNumber) const {
    for (int page = 0; page < PageCount(); ++page) {
        // Goes by the level's number, not its position, so the cards may stand in any order: level
        // 5 on the third child gives page 2.
        if (const auto map = MapOnPage(page); map && map->mapNumber == levelNumber) return page;
    }
    return -1;
}

void MapSelectionController::OnPageChanged(int pageIndex, bool immediate) {
    if (pageIndex < 0 || pageIndex >= PageCount()) return;
    const auto map = MapOnPage(pageIndex);
    if (!map) {
        Log::Warning("No MapScrollItem found on page {}", pageIndex);
        // The level before stays the current one, but Go would race it from a card that shows another.
        if (goButton) goButton->interactable = false;
        if (lockIcon) lockIcon->SetActive(false);
        return;
    }
    // Must come before UpdateGoButtonState, which reads the current level unchecked.
    currentMapData = map;
    UpdateBackground(map->mapImage, immediate);
    UpdateGoButtonState();
}

void MapSelectionController::UpdateBackground(const AssetRef<Picture>& sprite, bool immediate) {
    if (!backgroundImage) return;
    // Quick page turns would otherwise leave two routines writing the same alpha.
    crossFade.Stop();
    if (immediate) {
        backgroundImage->picture = sprite;
        // A cross-fade stopped halfway may have left the image partly transparent.
        backgroundImage->color.a = 1.0f;
    } else if (sprite) {
        crossFade = StartRoutine(TransitionBackground(sprite));
    }
}

Routine MapSelectionController::TransitionBackground(AssetRef<Picture> sprite) {
    co_await FadeBackground(1.0f, 0.0f);
    // Swapped while the image is faded out, so that the change itself is not seen.
    backgroundImage->picture = sprite;
    co_await FadeBackground(0.0f, 1.0f);
    // With a transitionDuration of 0 neither fade takes a step, so the final alpha is set here.
    backgroundImage->color.a = 1.0f;
}

Routine MapSelectionController::FadeBackground(float from, float to) {
    // Each of the two fades gets half the time: a duration of 0.5 gives 0.25 seconds out and 0.25
    // in.
    const float half = transitionDuration * 0.5f;
    for (float elapsed = 0.0f; elapsed < half;) {
        // Added before the blend, so the last step is taken at or just past the full half, not
        // short of it.
        elapsed += Time::Delta();
        backgroundImage->color.a = Blend(from, to, elapsed / half);
        co_await NextFrame();
    }
}

void MapSelectionController::UpdateGoButtonState() {
    if (!goButton) return;
    const bool isUnlocked = IsUnlocked(*currentMapData);
    goButton->interactable = isUnlocked;
    if (lockIcon) lockIcon->SetActive(!isUnlocked);
}

// Does not ask about the lock itself; it relies on UpdateGoButtonState having disabled the button
// for a locked level.
void MapSelectionController::OnGoButtonClicked() {
    if (currentMapData && mapSelectionManager) {
        mapSelectionManager->LoadMap(currentMapData->sceneName);
    } else {
        Log::Error("Cannot load map: MapData or MapSelectionManager is missing.");
    }
}

void MapSelectionController::OnLeaderboardButtonClicked() {
    if (!currentMapData) {
        Log::Warning("No map selected for leaderboard");
    } else if (leaderboardUI) {
        // A board set on this page goes first, and the LeaderboardManager is asked only without
        // one. This overload takes no rows: the board opens empty over the page.
        leaderboardUI->Show(currentMapData->mapNumber, currentMapData->mapName);
    } else if (const auto boards = Managers::LeaderboardManager::Instance()) {
        boards->ShowLeaderboardUI(currentMapData->mapNumber);
    } else {
        Log::Error("LeaderboardManager not found!");
    }
}

}  // namespace Velmora::Menu
