#include "engine/services/boards/boards.h"

#include <limits>

#include "engine/scene/game_time.h"
#include "engine/services/account.h"
#include "engine/services/boards/score_table.h"
#include "engine/services/storage/service_link.h"

namespace Engine {
namespace {

std::int64_t StartOf(BoardWindow window) {
    constexpr std::int64_t Day = 24 * 60 * 60;
    switch (window) {
        case BoardWindow::Daily: return Time::UnixNow() - Day;
        case BoardWindow::Weekly: return Time::UnixNow() - 7 * Day;
        default: return std::numeric_limits<std::int64_t>::min();
    }
}

}  // namespace

void Boards::Report(const std::string& board, std::int64_t value, const std::string& tag,
                    Answer<bool> onComplete) {
    Boards& boards = Current();
    if (!Exists(board) || Account::HasSignedOut())
        return boards.link_.AnswerLater([onComplete] { onComplete(false); });

    const BoardScore score{0, Account::Player(), value, Time::UnixNow(), tag};
    boards.link_.Ask(
        [=](Database& service) { service.Transact([&] { ScoreTable(service).Add(board, score); }); },
        [onComplete = std::move(onComplete)](const ServiceError& error) { onComplete(!error); });
}

template <class Result, class Query>
void Boards::Fetch(Query query, Answer<const std::optional<Result>&> onLoaded) {
    const auto result = std::make_shared<std::optional<Result>>();
    link_.Ask([=](Database& service) { *result = query(ScoreTable(service)); },
              [=](const ServiceError&) { onLoaded(*result); });
}

void Boards::Load(const std::string& board, BoardWindow window, BoardPage page,
                  Answer<const std::optional<BoardScores>&> onLoaded) {
    const auto query = [=, since = StartOf(window), player = Account::Player().id](ScoreTable table) {
        return ScoreTable::Page(table.Ranking(board, since), page, player);
    };
    Current().Fetch(query, std::move(onLoaded));
}

void Boards::LoadIds(Answer<const std::optional<std::vector<std::string>>&> onLoaded) {
    Current().Fetch([](ScoreTable table) { return table.BoardIds(); }, std::move(onLoaded));
}

}  // namespace Engine
