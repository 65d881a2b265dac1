/*
 * Translates the backend contract into calls to the engine's Boards and BoardView. Both loads
 * share LoadRows and differ only in the page they ask for, and both submissions end in one report
 * call. The object keeps no state of its own.
 */
#include "game/player/leaderboard/mobile_leaderboard_backend.h"

#include "engine/services/boards/boards.h"
#include "engine/services/view/board_view.h"
#include "game/player/leaderboard/leaderboard_manager.h"

using namespace Engine;

namespace Velmora::Managers {
namespace {

// AllTime takes the default branch, as would a scope added later without a case of its own.
BoardWindow WindowOf(LeaderboardTimeScope scope) {
    switch (scope) {
        case LeaderboardTimeScope::Week: return BoardWindow::Weekly;
        case LeaderboardTimeScope::Today: return BoardWindow::Daily;
        default: return BoardWindow::AllTime;
    }
}

void LoadRows(const Tracked* owner, const std::string& boardId, LeaderboardTimeScope scope, BoardPage page,
              const RowsAnswer& onLoaded) {
    // An unknown board is answered as a failed load, and no request is made.
    if (!Boards::Exists(boardId)) return onLoaded(std::nullopt);
    const auto convert = [onLoaded](const std::optional<BoardScores>& scores) {
        // The range constructor builds each row in place through the explicit BoardScore
        // constructor. An empty result stays an empty list, apart from a failure, which stays
        // std::nullopt.
        scores ? onLoaded(ScoreRows(scores->begin(), scores->end())) : onLoaded(std::nullopt);
    };
    Boards::Load(boardId, WindowOf(scope), page, {owner, convert});
}

}  // namespace

void MobileLeaderboardBackend::SubmitScore(const std::string& boardId, std::int64_t score,
                                           Answer<bool> onComplete) {
    SubmitScoreWithTag(boardId, score, "", std::move(onComplete));
}

void MobileLeaderboardBackend::SubmitScoreWithTag(const std::string& boardId, std::int64_t score,
                                                  const std::string& tag, Answer<bool> onComplete) {
    Boards::Report(boardId, score, tag, std::move(onComplete));
}

// The row count has no name because it is not used; the same holds for the player-centred load.
void MobileLeaderboardBackend::LoadTopScores(const std::string& boardId, LeaderboardTimeScope scope, int,
                                             RowsAnswer onLoaded) {
    LoadRows(this, boardId, scope, BoardPage::Top, onLoaded);
}

void MobileLeaderboardBackend::LoadPlayerCenteredScores(const std::string& boardId,
                                                        LeaderboardTimeScope scope, int,
                                                        RowsAnswer onLoaded) {
    LoadRows(this, boardId, scope, BoardPage::AroundPlayer, onLoaded);
}

void MobileLeaderboardBackend::ShowLeaderboardUI(const std::string& boardId, LeaderboardTimeScope scope,
                                                 Answer<> onClosed) {
    // The view gets the formatter that also fills the rows' time text, so a score reads the same
    // in both.
    BoardView::Show({boardId, WindowOf(scope), &LeaderboardManager::FormatScoreAsTime, std::move(onClosed)});
}

void MobileLeaderboardBackend::ShowAllLeaderboardsUI(LeaderboardTimeScope scope, Answer<> onClosed) {
    // No board is named here; otherwise the request matches that for a single board.
    BoardView::Show({{}, WindowOf(scope), &LeaderboardManager::FormatScoreAsTime, std::move(onClosed)});
}

// Asks Boards afresh at each call, so the result covers whatever Boards still holds, not just
// reports made through this object.
bool MobileLeaderboardBackend::HasUnsentScores() const {
    return Boards::HasUnsent();
}

}  // namespace Velmora::Managers
