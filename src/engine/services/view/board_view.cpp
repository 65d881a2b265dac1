/*
 * Shows leaderboards in an overlay. Show copies the template and hands the request to Open, which
 * loads the named board or, with none named, first the ids and then each board. The answers come
 * through callbacks, which add a heading with its rows or put a message in the status label. The
 * request stays in the view until OnDestroyed answers it.
 */
#include "engine/services/view/board_view.h"

#include <algorithm>
#include <cctype>

#include "engine/input/input.h"
#include "engine/scene/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/services/boards/boards.h"
#include "engine/services/view/board_row.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

constexpr const char* NoScores = "No scores yet";
constexpr const char* OutOfReach = "The leaderboards cannot be reached";

const char* WindowText(BoardWindow window) {
    switch (window) {
        case BoardWindow::Daily: return "Today";
        case BoardWindow::Weekly: return "This week";
        default: return "All time";
    }
}

/// "level_3" becomes "LEVEL 3".
std::string HeadingOf(std::string board) {
    // Taken as unsigned char, because toupper is undefined for negative values, which a byte of
    // UTF-8 text has where char is signed.
    std::ranges::transform(board, board.begin(),
                           [](unsigned char c) { return c == '_' ? ' ' : std::toupper(c); });
    return board;
}

}  // namespace

void BoardView::Describe(Type<BoardView>& type) {
    type.Field("windowLabel", &BoardView::windowLabel).Required();
    type.Field("statusLabel", &BoardView::statusLabel).Required();
    type.Field("list", &BoardView::list).Required();
    type.Field("headingTemplate", &BoardView::headingTemplate).Required();
    type.Field("rowTemplate", &BoardView::rowTemplate).Required();
    type.Callable("Close", &BoardView::Close);
}

void BoardView::Show(Request request) {
    if (const Ref<BoardView> open = World::Find<BoardView>()) open->Close();

    const auto original = Assets::Load<Template>("templates/services/BoardView.json");
    if (!original) return request.onClosed();
    SceneObject& copy = World::Copy(original);
    if (const Ref<BoardView> view = copy.Get<BoardView>(); view && view->IsRunning())
        return view->Open(std::move(request));
    // Only Open takes the request over, so here it still holds its onClosed, which has to be
    // answered directly.
    copy.Destroy();
    request.onClosed();
}

void BoardView::Open(Request request) {
    request_ = std::move(request);
    windowLabel->SetText(WindowText(request_.window));
    request_.board ? LoadBoard(*request_.board) : LoadAllBoards();
}

void BoardView::OnFrame() {
    if (Input::WasPressed(Control::Escape) || Input::WasPressed(Control::PadEast)) Close();
}

void BoardView::LoadAllBoards() {
    const auto loadEach = [this](const std::optional<std::vector<std::string>>& boards) {
        // No value means that the ids could not be loaded, an empty list that no board has scores.
        if (!boards || boards->empty()) return statusLabel->SetText(boards ? NoScores : OutOfReach);
        for (const std::string& board : *boards) LoadBoard(board);
    };
    Boards::LoadIds({this, loadEach});
}

void BoardView::LoadBoard(const std::string& board) {
    // Keeps its own copy of the name, since the reference may be gone when the answer comes.
    const auto show = [this, board](const std::optional<BoardScores>& scores) {
        if (!scores || scores->empty()) return statusLabel->SetText(scores ? NoScores : OutOfReach);
        AddBoard(board, *scores);
    };
    Boards::Load(board, request_.window, BoardPage::Top, {this, show});
}

void BoardView::AddBoard(const std::string& board, const BoardScores& scores) {
    // Once one board has rows the label stays hidden: a later board that is empty or fails still
    // sets its text, but nothing here shows it again.
    statusLabel->Object().SetActive(false);
    World::Copy(headingTemplate, list).Get<Label>()->SetText(HeadingOf(board));
    for (const BoardScore& score : scores)
        World::Copy(rowTemplate, list).Get<BoardRow>()->Show(score, request_.formatValue(score.value));
}

}  // namespace Engine
