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

void Boards::Report(const std::string& board, std::int64_t value, const std::string& tag,
                    Answer<bool> onComplete) {
    Boards& boards = Current();
    if (!Exists(board) || Account::HasSignedOut())
        return boards.link_.AnswerLater([onComplete] { onComplete(false); });

    const Unsent unsent{board, {0, Account::Player(), value, Time::UnixNow(), tag}};
    // Kept first, so that a score the service cannot take now is sent later. A locked device is not
    // waited for: the score is then sent alone, now or never.
    std::vector<Unsent> scores{unsent};
    Attempt([&] {
        boards.device_.Use(
            [&](Database& device) {
                Keep(device, unsent);
                scores = ReadUnsent(device);
            },
            Database::NoPatience);
    });
    boards.Send(std::move(scores), std::move(onComplete));
}

void Boards::SendUnsent() {
    Boards& boards = Current();
    std::vector<Unsent> scores;
    Attempt([&] {
        boards.device_.Use([&](Database& device) { scores = ReadUnsent(device); }, Database::NoPatience);
    });
    if (!scores.empty()) boards.Send(std::move(scores), {});
}

void Boards::Keep(Database& device, const Unsent& unsent) {
    device.Run("INSERT OR IGNORE INTO unsent_scores VALUES (?, ?, ?, ?, ?)",
               {unsent.board, unsent.score.player.id, unsent.score.value, unsent.score.reportedAt,
                unsent.score.tag});
}

std::vector<Boards::Unsent> Boards::ReadUnsent(Database& device) {
    std::vector<Unsent> scores;
    for (const Database::Row& row : device.Run("SELECT * FROM unsent_scores ORDER BY reported_at")) {
        const ServicePlayer player{row.texts[1], row.texts[1]};
        scores.push_back({row.texts[0], {0, player, row.Integer(2), row.Integer(3), row.texts[4]}});
    }
    return scores;
}

void Boards::Send(std::vector<Unsent> scores, Answer<bool> onComplete) {
    const auto send = [scores](Database& service) {
        service.Transact([&] {
            for (const Unsent& unsent : scores) ScoreTable(service).Add(unsent.board, unsent.score);
        });
    };
    link_.Ask(send, [scores, onComplete = std::move(onComplete)](const ServiceError& error) {
        if (!error) Attempt([&] { Current().Forget(scores); });
        onComplete(!error);
    });
}

void Boards::Forget(const std::vector<Unsent>& scores) {
    const auto forget = [&](Database& device) {
        for (const Unsent& unsent : scores) {
            device.Run(
                "DELETE FROM unsent_scores WHERE board = ? AND player = ? AND value = ? AND reported_at = ?",
                {unsent.board, unsent.score.player.id, unsent.score.value, unsent.score.reportedAt});
        }
    };
    // One that stays is sent again, which the board does not mind.
    device_.Use(forget, Database::NoPatience);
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
