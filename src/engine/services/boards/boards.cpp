/*
 * Carries each reported score to the service and keeps it until it has arrived. A report enters
 * held_, Gather moves held_ into the device's unsent_scores and reads back all that waits there,
 * Send puts the batch on the service in one transaction, and Forget then removes it from both
 * places. Loads take another path: Fetch runs a query on a ScoreTable and hands over whatever
 * result it left.
 */
#include "engine/services/boards/boards.h"

#include <algorithm>
#include <limits>

#include "engine/scene/game_time.h"
#include "engine/services/account.h"
#include "engine/services/boards/score_table.h"
#include "engine/services/storage/attempt.h"
#include "engine/services/storage/device_file.h"
#include "engine/services/storage/service_link.h"

namespace Engine {
namespace {

// The windows slide with the clock and do not follow calendar days: at Unix time 1000000, Daily
// starts at 913600 and Weekly at 395200.
std::int64_t StartOf(BoardWindow window) {
    constexpr std::int64_t Day = 24 * 60 * 60;
    switch (window) {
        case BoardWindow::Daily: return Time::UnixNow() - Day;
        case BoardWindow::Weekly: return Time::UnixNow() - 7 * Day;
        default: return std::numeric_limits<std::int64_t>::min();
    }
}

}  // namespace

// Compares the same four fields by which Forget deletes on the device. The tag is left out, so
// scores that differ only in their tag count as one.
bool Boards::Unsent::IsSameAs(const Unsent& other) const {
    return board == other.board && score.player.id == other.score.player.id &&
           score.value == other.score.value && score.reportedAt == other.score.reportedAt;
}

void Boards::Report(const std::string& board, std::int64_t value, const std::string& tag,
                    Answer<bool> onComplete) {
    Boards& boards = Current();
    if (!Exists(board) || Account::HasSignedOut())
        return boards.link_.AnswerLater([onComplete] { onComplete(false); });

    // Held before anything can fail, so that a score neither the device nor the service takes
    // still waits for the next report. The rank 0 is a placeholder: ScoreTable::Ranking works out
    // the real one.
    boards.held_.push_back({board, {0, Account::Player(), value, Time::UnixNow(), tag}});
    boards.Send(boards.Gather(), std::move(onComplete));
}

void Boards::SendUnsent() {
    Boards& boards = Current();
    Gathered gathered = boards.Gather();
    if (!gathered.scores.empty()) boards.Send(std::move(gathered), {});
}

Boards::~Boards() {
    if (held_.empty()) return;
    Attempt([&] {
        device_.Use([&](Database& device) { device.Transact([&] { KeepHeld(device); }); },
                    Database::NoPatience);
    });
}

void Boards::Keep(Database& device, const Unsent& unsent) {
    device.Run("INSERT OR IGNORE INTO unsent_scores VALUES (?, ?, ?, ?, ?)",
               {unsent.board, unsent.score.player.id, unsent.score.value, unsent.score.reportedAt,
                unsent.score.tag});
}

void Boards::KeepHeld(Database& device) {
    for (const Unsent& unsent : held_) Keep(device, unsent);
}

std::vector<Boards::Unsent> Boards::ReadUnsent(Database& device) {
    std::vector<Unsent> scores;
    for (const Database::Row& row : device.Run("SELECT * FROM unsent_scores ORDER BY reported_at")) {
        // SELECT * ties these indices to the column order of the table: board, player, value,
        // reported_at, tag. The device keeps only the player's id, which fills both fields.
        const ServicePlayer player{row.texts[1], row.texts[1]};
        scores.push_back({row.texts[0], {0, player, row.Integer(2), row.Integer(3), row.texts[4]}});
    }
    return scores;
}

// A device that another program holds is not waited for: those that it keeps go at a later chance, and
// those that only memory holds go now.
Boards::Gathered Boards::Gather() {
    // Starts as a copy of held_ with isWhole false, which is what gets sent when the device fails
    // at any step below.
    Gathered gathered{held_};
    Attempt([&] {
        const auto gather = [&](Database& device) {
            if (!held_.empty()) device.Transact([&] { KeepHeld(device); });
            // Cleared only once the transaction has returned, so a failed write leaves the scores
            // in memory. If the read after it fails, they are on the device and still in the first
            // copy.
            held_.clear();
            gathered = {ReadUnsent(device), true};
        };
        device_.Use(gather, Database::NoPatience);
    });
    return gathered;
}

void Boards::Send(Gathered gathered, Answer<bool> onComplete) {
    const auto send = [scores = gathered.scores](Database& service) {
        service.Transact([&] {
            for (const Unsent& unsent : scores) ScoreTable(service).Add(unsent.board, unsent.score);
        });
    };
    link_.Ask(send, [gathered, onComplete = std::move(onComplete)](const ServiceError& error) {
        Boards& boards = Current();
        if (!error) boards.Forget(gathered.scores);
        // A success clears the flag only for a whole batch. When the device could not be read,
        // older scores may still wait there, so the flag stays as it was; a failure sets it in
        // either case.
        if (error || gathered.isWhole) boards.hasUnsent_ = static_cast<bool>(error);
        onComplete(!error);
    });
}

void Boards::Forget(const std::vector<Unsent>& scores) {
    // Matches score by score instead of clearing the list, since a report made while the request
    // was under way may have added one that was not sent.
    std::erase_if(held_, [&](const Unsent& held) {
        return std::ranges::any_of(scores, [&](const Unsent& sent) { return sent.IsSameAs(held); });
    });
    const auto forget = [&](Database& device) {
        for (const Unsent& unsent : scores) {
            device.Run(
                "DELETE FROM unsent_scores WHERE board = ? AND player = ? AND value = ? AND reported_at = ?",
                {unsent.board, unsent.score.player.id, unsent.score.value, unsent.score.reportedAt});
        }
    };
    // One that stays is sent again, which the board does not mind.
    Attempt([&] { device_.Use(forget, Database::NoPatience); });
}

template <class Result, class Query>
void Boards::Fetch(Query query, Answer<const std::optional<Result>&> onLoaded) {
    // Shared by the two callbacks: the query fills it and the answer reads it. A query that does
    // not finish leaves it empty, which is how the listener learns of a failure, so the error
    // itself is not looked at.
    const auto result = std::make_shared<std::optional<Result>>();
    link_.Ask([=](Database& service) { *result = query(ScoreTable(service)); },
              [=](const ServiceError&) { onLoaded(*result); });
}

void Boards::Load(const std::string& board, BoardWindow window, BoardPage page,
                  Answer<const std::optional<BoardScores>&> onLoaded) {
    // The window's start and the player are fixed at the time of the call, so a change of either
    // before the query runs does not affect the page.
    const auto query = [=, since = StartOf(window), player = Account::Player().id](ScoreTable table) {
        return ScoreTable::Page(table.Ranking(board, since), page, player);
    };
    Current().Fetch(query, std::move(onLoaded));
}

void Boards::LoadIds(Answer<const std::optional<std::vector<std::string>>&> onLoaded) {
    Current().Fetch([](ScoreTable table) { return table.BoardIds(); }, std::move(onLoaded));
}

}  // namespace Engine
