#include "engine/services/boards/boards.h"

#include "engine/services/account.h"
#include "engine/services/boards/score_table.h"
#include "engine/services/cloud/cloud_store.h"
#include "support/failing_writes.h"
#include "support/lock_waits.h"
#include "support/shared_service.h"

using namespace Engine;

namespace {

constexpr std::int64_t Day = 24 * 60 * 60;

class BoardsTest : public Testing::SharedService {
protected:
    void Report(const std::string& player, std::int64_t value, const std::string& tag) {
        Start(player, player);
        Boards::Report("board", value, tag, {});
    }

    /// Each as "rank name value tag".
    std::vector<std::string> Rows(BoardWindow window = BoardWindow::AllTime, BoardPage page = BoardPage::Top,
                                  const std::string& board = "board") {
        std::optional<BoardScores> loaded;
        Boards::Load(board, window, page, {this, [&](const auto& scores) { loaded = scores; }});
        EXPECT_TRUE(game.RunUntil([&] { return loaded.has_value(); }));
        std::vector<std::string> rows;
        for (const BoardScore& score : loaded.value_or(BoardScores{}))
            rows.push_back(fmt::format("{} {} {} {}", score.rank, score.player.name, score.value, score.tag));
        return rows;
    }

    std::vector<std::string> RowsOf(const std::string& board) {
        return Rows(BoardWindow::AllTime, BoardPage::Top, board);
    }

    /// Reports on the device of the running game, and waits for the answer.
    std::optional<bool> ReportNow(const std::string& board, std::int64_t value, const std::string& tag) {
        std::optional<bool> sent;
        Boards::Report(board, value, tag, {this, [&](bool success) { sent = success; }});
        EXPECT_TRUE(game.RunUntil([&] { return sent.has_value(); }));
        return sent;
    }

    /// Someone else's connection, which holds the whole file until it goes.
    Database Lock(const std::filesystem::path& file) {
        Database other(file, "", patience);
        other.Run("BEGIN EXCLUSIVE");
        return other;
    }

    Database LockDevice() { return Lock(game.settings.dataFolder / "device.db"); }
    Database LockService() { return Lock(game.settings.service.file); }

    std::string UnsentOnTheDevice() {
        return Database(game.settings.dataFolder / "device.db", "", patience)
            .Text("SELECT count(*) FROM unsent_scores");
    }
};

TEST_F(BoardsTest, RanksEachPlayersLowestWithTheEarlierOfATieFirst) {
    Report("zoe", 900, "R3");
    Report("zoe", 500, "R1");
    Report("ada", 500, "R2");
    ++now;
    Report("zoe", 500, "R0");
    Report("ada", 700, "R0");
    Report("bob", 400, "R9");
    EXPECT_THAT(Rows(), ElementsAre("1 bob 400 R9", "2 zoe 500 R1", "3 ada 500 R2"));
}

TEST_F(BoardsTest, AWindowHoldsTheLowestReportedWithinIt) {
    Report("ada", 100, "old");
    now += 5 * Day;
    Report("bob", 200, "recent");
    now += 3 * Day;
    Report("ada", 300, "new");
    EXPECT_THAT(Rows(BoardWindow::AllTime), ElementsAre("1 ada 100 old", "2 bob 200 recent"));
    EXPECT_THAT(Rows(BoardWindow::Weekly), ElementsAre("1 bob 200 recent", "2 ada 300 new"));
    EXPECT_THAT(Rows(BoardWindow::Daily), ElementsAre("1 ada 300 new"));
}

TEST_F(BoardsTest, ServesPagesOf25) {
    EXPECT_THAT(Rows(), IsEmpty());
    Database service = OpenService();
    service.Transact([&] {
        for (int i = 1; i <= 60; ++i)
            ScoreTable(service).Add("board", {0, {fmt::format("p{}", i)}, i, now, "t"});
    });
    EXPECT_THAT(Rows(), AllOf(SizeIs(25), Contains("1 p1 1 t")));
    EXPECT_THAT(Rows(BoardWindow::AllTime, BoardPage::AroundPlayer), IsEmpty());

    for (const auto& [player, firstRow] :
         {std::pair{"p2", "1 p1 1 t"}, {"p30", "18 p18 18 t"}, {"p60", "36 p36 36 t"}}) {
        Start("desk", player);
        const auto rows = Rows(BoardWindow::AllTime, BoardPage::AroundPlayer);
        ASSERT_THAT(rows, SizeIs(25));
        EXPECT_EQ(rows[0], firstRow);
    }
}

// The service is locked across the finish, then the game is started again and synchronises twice.
TEST_F(BoardsTest, AScoreThatCouldNotBeSentReachesTheBoardAtTheNextChanceOnce) {
    Report("ada", 100, "first");
    EXPECT_THAT(Rows(), ElementsAre("1 ada 100 first"));
    std::optional<bool> sent;
    {
        Database other = OpenService();
        other.Run("BEGIN EXCLUSIVE");
        ++now;
        Boards::Report("board", 90, "locked", {this, [&](bool success) { sent = success; }});
        EXPECT_TRUE(game.RunUntil([&] { return sent.has_value(); }));
    }
    EXPECT_EQ(sent, false);
    Start("ada", "ada");
    EXPECT_THAT(Rows(), ElementsAre("1 ada 100 first"));
    for (int synchronization = 0; synchronization < 2; ++synchronization) {
        CloudStore::Synchronize({});
        game.RunFor(0.1f);
    }
    EXPECT_THAT(Rows(), ElementsAre("1 ada 90 locked"));
    EXPECT_EQ(OpenService().Text("SELECT count(*) FROM scores WHERE value = 90"), "1");
}

// Both files are held up as the score is reported, so that the device cannot keep it and the service
// cannot take it.
TEST_F(BoardsTest, AScoreThatNeitherFileTookReachesTheBoardAtTheNextChance) {
    enum class HeldUp { ByLocks, ByAFullDisk };
    enum class Chance { NextScore, Synchronization, Restart };
    const Testing::LockWaits waits;  // So that the locked service fails at once.
    int number = 0;
    for (const HeldUp heldUp : {HeldUp::ByLocks, HeldUp::ByAFullDisk}) {
        for (const Chance chance : {Chance::NextScore, Chance::Synchronization, Chance::Restart}) {
            const std::string board = fmt::format("board{}", ++number);
            Start(board);
            EXPECT_THAT(RowsOf(board), IsEmpty());
            Boards::SendUnsent();
            std::optional<bool> sent;
            {
                std::optional<Database> device;
                std::optional<Database> service;
                std::optional<Testing::FailingWrites> fullDisk;
                if (heldUp == HeldUp::ByLocks) {
                    device.emplace(LockDevice());
                    service.emplace(LockService());
                } else {
                    fullDisk.emplace();
                }
                sent = ReportNow(board, 90, "held");
            }
            EXPECT_EQ(sent, false) << board;
            EXPECT_TRUE(Boards::HasUnsent()) << board;
            if (chance == Chance::NextScore) ReportNow("elsewhere", 50, "next");
            if (chance == Chance::Restart) Start(board);
            if (chance != Chance::NextScore) CloudStore::Synchronize({});
            game.RunFor(0.1f);
            EXPECT_THAT(RowsOf(board), ElementsAre("1 ada 90 held")) << board;
            EXPECT_FALSE(Boards::HasUnsent()) << board;
        }
    }
}

// Once the service has taken a score, neither the device nor memory sends it again: here the service is
// locked at the next chance, which would leave a score that was not forgotten on the device.
TEST_F(BoardsTest, AScoreThatTheServiceTookIsForgottenWhereverItWaited) {
    const Testing::LockWaits waits;
    Boards::SendUnsent();
    EXPECT_THAT(Rows(), IsEmpty());
    {
        const Database service = LockService();
        EXPECT_EQ(ReportNow("board", 90, "on the device"), false);
    }
    EXPECT_EQ(UnsentOnTheDevice(), "1");
    Boards::SendUnsent();
    game.RunFor(0.1f);
    EXPECT_EQ(UnsentOnTheDevice(), "0");

    {
        const Database device = LockDevice();
        EXPECT_EQ(ReportNow("board", 80, "in memory"), true);
    }
    {
        const Database service = LockService();
        Boards::SendUnsent();
        game.RunFor(0.1f);
    }
    EXPECT_EQ(UnsentOnTheDevice(), "0");
    EXPECT_FALSE(Boards::HasUnsent());
    EXPECT_THAT(Rows(), ElementsAre("1 ada 80 in memory"));
}

// The next score is reported while another program holds the device that keeps the first: it goes alone,
// and the first still waits.
TEST_F(BoardsTest, AScoreStillWaitsWhileTheDeviceThatKeepsItCannotBeRead) {
    const Testing::LockWaits waits;
    Boards::SendUnsent();
    {
        const Database service = LockService();
        EXPECT_EQ(ReportNow("board", 90, "on the device"), false);
    }
    {
        const Database device = LockDevice();
        EXPECT_EQ(ReportNow("board", 80, "in memory"), true);
        EXPECT_TRUE(Boards::HasUnsent());
    }
    Boards::SendUnsent();
    game.RunFor(0.1f);
    EXPECT_FALSE(Boards::HasUnsent());
    EXPECT_EQ(UnsentOnTheDevice(), "0");
}

// Reporting, sending and forgetting happen in the frame of a finish, which waits for the device once
// already, to save the race; keeping what memory holds happens at quit, after the last try of the save.
TEST_F(BoardsTest, ScoresNeverWaitForADeviceThatAnotherProgramHolds) {
    Boards::SendUnsent();
    const Testing::LockWaits waits;
    {
        const Database device = LockDevice();
        EXPECT_EQ(ReportNow("board", 90, "reported"), true);
        Boards::SendUnsent();
        game.RunFor(0.1f);
    }
    EXPECT_EQ(waits.Count(), 0);

    Boards::Report("board", 80, "forgotten", {});
    {
        // Taken after the device was read, and before the answer comes.
        const Database device = LockDevice();
        game.RunFor(0.1f);
    }
    EXPECT_EQ(waits.Count(), 0);
    EXPECT_THAT(Rows(), ElementsAre("1 ada 80 forgotten"));

    const Database device = LockDevice();
    {
        const Database service = LockService();
        EXPECT_EQ(ReportNow("board", 70, "held"), false);
    }
    const int waitsForTheService = waits.Count();
    Start("desk");
    EXPECT_EQ(waits.Count(), waitsForTheService);
}

}  // namespace
