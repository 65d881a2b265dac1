#include "engine/services/boards/boards.h"

#include <limits>

#include "engine/scene/game_time.h"
#include "engine/services/account.h"
#include "engine/services/boards/score_table.h"
#include "engine/services/storage/attempt.h"
#include "engine/services/storage/device_file.h"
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

Boards::Boards(DeviceFile& device, ServiceLink& link) : device_(device), link_(link) {
    Account::OnStatus().Subscribe(this, [this](SignInStatus status, const ServiceError& error) {
        if (error || status != SignInStatus::SignedIn) return;
        if (std::vector<Unsent> scores = ReadUnsent(); !scores.empty()) Send(std::move(scores), {});
    });
}

void Boards::Report(const std::string& board, std::int64_t value, const std::string& tag,
                    Answer<bool> onComplete) {
    Boards& boards = Current();
    if (!Exists(board) || Account::HasSignedOut())
        return boards.link_.AnswerLater([onComplete] { onComplete(false); });

    std::vector<Unsent> scores = boards.ReadUnsent();
    Unsent& added =
        scores.emplace_back(Unsent{0, board, {0, Account::Player(), value, Time::UnixNow(), tag}});
    // A device that cannot keep the score is no reason not to send it.
    Attempt([&] {
        added.id = boards.device_.Open()
                       .Run("INSERT INTO unsent_scores VALUES (NULL, ?, ?, ?, ?, ?) RETURNING id",
                            {board, added.score.player.id, value, tag, added.score.reportedAt})
                       .at(0)
                       .Integer(0);
    });
    boards.Send(std::move(scores), std::move(onComplete));
}

std::vector<Boards::Unsent> Boards::ReadUnsent() const {
    constexpr const char* Select =
        "SELECT id, board, value, reported_at, tag FROM unsent_scores WHERE player = ? ORDER BY id";
    const ServicePlayer& player = Account::Player();
    std::vector<Unsent> scores;
    Attempt([&] {
        for (const Database::Row& row : device_.Open().Run(Select, {player.id}))
            scores.push_back(
                {row.Integer(0), row.texts[1], {0, player, row.Integer(2), row.Integer(3), row.texts[4]}});
    });
    return scores;
}

void Boards::Send(std::vector<Unsent> scores, Answer<bool> onComplete) {
    const auto add = [scores](Database& service) {
        service.Transact([&] {
            for (const Unsent& unsent : scores) ScoreTable(service).Add(unsent.board, unsent.score);
        });
    };
    link_.Ask(add, [=, this](const ServiceError& error) {
        if (!error) Forget(scores);
        onComplete(!error);
    });
}

// One that cannot be forgotten is sent again, which does no harm.
void Boards::Forget(const std::vector<Unsent>& scores) {
    Attempt([&] {
        for (const Unsent& sent : scores)
            device_.Open().Run("DELETE FROM unsent_scores WHERE id = ?", {sent.id});
    });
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
