#include "engine/services/boards/boards.h"

#include "engine/services/account.h"
#include "engine/services/boards/score_table.h"
#include "engine/services/cloud/cloud_store.h"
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
    std::vector<std::string> Rows(BoardWindow window = BoardWindow::AllTime,
                                  BoardPage page = BoardPage::Top) {
        std::optional<BoardScores> loaded;
        Boards::Load("board", window, page, {this, [&](const auto& scores) { loaded = scores; }});
        EXPECT_TRUE(game.RunUntil([&] { return loaded.has_value(); }));
        std::vector<std::string> rows;
        for (const BoardScore& score : loaded.value_or(BoardScores{}))
            rows.push_back(fmt::format("{} {} {} {}", score.rank, score.player.name, score.value, score.tag));
        return rows;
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

}  // namespace
