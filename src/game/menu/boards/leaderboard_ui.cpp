/*
 * Shows a level's scores in a panel, using a pool of rows that grows but never shrinks. Either
 * Show records the level and fills the list; the one without scores also requests them, and
 * OnScoresLoaded fills the list again when they come. PopulateScoreList is the single path to the
 * rows, the player's own section and the empty notice.
 */
#include "game/menu/boards/leaderboard_ui.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/assets/template.h"
#include "engine/ui/label.h"
#include "game/menu/boards/leaderboard_score_entry.h"
#include "game/menu/boards/own_row.h"
#include "game/player/leaderboard/leaderboard_manager.h"

using namespace Engine;
using Velmora::Managers::LeaderboardManager;
using Velmora::Managers::ScoreRows;

namespace Velmora::Menu {

void LeaderboardUI::Describe(Type<LeaderboardUI>& type) {
    type.Heading("Panel References");
    type.Field("leaderboardPanel", &LeaderboardUI::leaderboardPanel);
    type.Heading("Score List");
    type.Field("scoreListContainer", &LeaderboardUI::scoreListContainer);
    type.Field("scoreEntryTemplate", &LeaderboardUI::scoreEntryTemplate);
    type.Field("maxEntriesToShow", &LeaderboardUI::maxEntriesToShow);
    type.Heading("Player Score");
    type.Field("playerScoreSection", &LeaderboardUI::playerScoreSection);
    type.Field("playerRankText", &LeaderboardUI::playerRankText);
    type.Field("playerTimeText", &LeaderboardUI::playerTimeText);
    type.Heading("Empty Board");
    type.Field("emptyNotice", &LeaderboardUI::emptyNotice);
    type.Callable("Hide", &LeaderboardUI::Hide);
    type.Callable("RefreshScores", &LeaderboardUI::RefreshScores);
}

void LeaderboardUI::OnFirstFrame() {
    if (const auto boards = LeaderboardManager::Instance())
        boards->OnScoresLoaded.Subscribe(this, &LeaderboardUI::OnScoresLoaded);
    Hide();
}

void LeaderboardUI::OnFrame() {
    const bool isShown = leaderboardPanel && leaderboardPanel->IsActive();
    // Only a board opened by the Show that fetches closes on these buttons; one shown with given
    // rows leaves them alone.
    if (!isOverPage || !isShown) return;
    if (Input::WasPressed(Control::Escape) || Input::WasPressed(Control::PadEast)) Hide();
}

void LeaderboardUI::Show(int levelNumber, std::string_view, const std::optional<ScoreRows>& scores) {
    currentLevelNumber = levelNumber;
    isOverPage = false;
    if (!leaderboardPanel) return;
    leaderboardPanel->SetActive(true);
    PopulateScoreList(scores.value_or(ScoreRows()));
    // No scores means that they are not known yet, which differs from a board known to be empty.
    // PopulateScoreList has just turned the notice on for its empty list, so this must follow it.
    if (!scores && emptyNotice) emptyNotice->SetActive(false);
}

void LeaderboardUI::Show(int levelNumber, std::string_view levelName) {
    Show(levelNumber, levelName, std::nullopt);
    // The other Show clears this flag, so it is set only after that call. The refresh comes last
    // because it asks for the level that the call has stored.
    isOverPage = true;
    RefreshScores();
}

void LeaderboardUI::Hide() {
    if (leaderboardPanel) leaderboardPanel->SetActive(false);
}

void LeaderboardUI::RefreshScores() {
    if (const auto boards = LeaderboardManager::Instance()) boards->LoadTopScores(currentLevelNumber);
}

void LeaderboardUI::ClearScoreList() {
    for (const auto& entry : pooledEntries) entry->Object().SetActive(false);
}

void LeaderboardUI::OnScoresLoaded(int levelNumber, const ScoreRows& scores) {
    // Scores can arrive for another level, such as one shown earlier, and must not replace this
    // one's rows.
    if (levelNumber == currentLevelNumber) PopulateScoreList(scores);
}

void LeaderboardUI::PopulateScoreList(const ScoreRows& scores) {
    // A negative limit counts as 0. It is raised before the cast, which would otherwise turn it
    // into a huge unsigned number.
    const std::size_t needed =
        std::min(scores.size(), static_cast<std::size_t>(std::max(0, maxEntriesToShow)));
    // Rows already in the container are taken first, so that only the shortfall is copied from the
    // template.
    AdoptExistingRows();
    GrowPool(needed);
    // The loop covers the whole pool and not just the needed rows, so that those left from a
    // longer list are hidden. With 8 pooled and 5 needed, the last 3 go inactive.
    for (std::size_t i = 0; i < pooledEntries.size(); ++i) {
        if (i < needed) pooledEntries[i]->SetData(scores[i]);
        pooledEntries[i]->Object().SetActive(i < needed);
    }
    UpdatePlayerScore(scores, needed);
    if (emptyNotice) emptyNotice->SetActive(scores.empty());
}

void LeaderboardUI::AdoptExistingRows() {
    // Without a container the flag stays false, so a later call tries again. Once it is set, rows
    // are not adopted twice.
    if (isPoolInitialized || !scoreListContainer) return;
    for (int i = 0; i < scoreListContainer->ChildCount(); ++i) {
        if (const auto entry = scoreListContainer->Child(i).Get<LeaderboardScoreEntry>())
            pooledEntries.push_back(entry);
    }
    isPoolInitialized = true;
}

void LeaderboardUI::GrowPool(std::size_t size) {
    if (!scoreEntryTemplate || !scoreListContainer) return;
    while (pooledEntries.size() < size) {
        pooledEntries.emplace_back(
            World::Copy(scoreEntryTemplate, scoreListContainer).GetOrAdd<LeaderboardScoreEntry>());
    }
}

void LeaderboardUI::UpdatePlayerScore(const ScoreRows& scores, std::size_t shownCount) {
    if (!playerScoreSection) return;
    const auto own = std::ranges::find_if(scores, IsOwnRow);
    // Positions count from 0, so with 10 rows shown an own score at position 9 is in the list
    // already and the section stays hidden; at position 10 or later it appears.
    const bool isBelowTheRows =
        own != scores.end() && static_cast<std::size_t>(own - scores.begin()) >= shownCount;
    playerScoreSection->SetActive(isBelowTheRows);
    if (!isBelowTheRows) return;
    if (playerRankText) playerRankText->SetText("#{0}", own->Rank());
    if (playerTimeText) playerTimeText->SetText(own->FormattedTime());
}

}  // namespace Velmora::Menu
