/*
 * Opens the leaderboard through the menu, directly or by way of a race, and checks its rows, focus
 * and colours. Scores come either from a submitted time, which takes a moment to be answered, or
 * from made-up rows handed straight to the board. The tests also follow an answer that arrives for
 * another map or after its requester is gone.
 */
#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/menu/boards/leaderboard_pre_loader.h"
#include "game/menu/boards/leaderboard_score_entry.h"
#include "game/menu/boards/leaderboard_ui.h"
#include "game/menu/menu_fixture.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/race/game_manager.h"

using namespace Engine;
using namespace Velmora::Menu;
using Velmora::Managers::LeaderboardManager;
using Velmora::Managers::ScoreRows;

namespace {

class Board : public MenuTest {
protected:
    // The row at ownRank gets the id "ada", which marks it as the player's. An ownRank of 0
    // matches no rank and leaves the player out. The name contains tags and braces to show that it
    // is displayed literally.
    static ScoreRows Rows(int count, int ownRank) {
        ScoreRows rows;
        for (int rank = 1; rank <= count; ++rank) {
            const std::string id = rank == ownRank ? "ada" : fmt::format("p{}", rank);
            rows.emplace_back(rank, "<b>{0}</b>", id, rank * 1000, fmt::format("time {}", rank), 0, "");
        }
        return rows;
    }

    // Finds active rows only. Rows that the board keeps hidden for reuse are not counted.
    static std::vector<Ref<LeaderboardScoreEntry>> ShownRows() {
        return World::FindAll<LeaderboardScoreEntry>();
    }

    void SubmitATime() {
        LeaderboardManager::Instance()->SubmitScore(1, 61.5f);
        // Gives the answer time to arrive before a test opens the board.
        game.RunFor(0.1f);
    }
};

TEST_F(Board, SaysWhenItIsEmptyAndShowsWhatTheServiceAnswers) {
    OpenMapSelection();
    Click("OpenBoard");
    EXPECT_TRUE(game.Object("Empty").IsActiveInScene());

    Click("Board/Dimmer/Card/Close");
    SubmitATime();
    Click("OpenBoard");
    EXPECT_FALSE(game.Object("Empty").IsActive());
    ASSERT_THAT(ShownRows(), SizeIs(1));
    EXPECT_EQ(ShownRows()[0]->playerNameText->text, "ada");

    // The board shows map 1, so five rows for map 2 must leave its single row alone.
    LeaderboardManager::Instance()->OnScoresLoaded.Raise(2, Rows(5, 0));
    EXPECT_THAT(ShownRows(), SizeIs(1));
}

TEST_F(Board, EscapeAndTheEastButtonCloseItAndGiveTheFocusBack) {
    OpenMapSelection();
    for (const Control control : {Control::Escape, Control::PadEast}) {
        Click("OpenBoard");
        ASSERT_TRUE(game.Object("Board/Dimmer").IsActive());
        game.Press(control);
        game.Step();
        EXPECT_FALSE(game.Object("Board/Dimmer").IsActive()) << NameOf(control);
        // Stops the test before the next line dereferences an empty focus.
        ASSERT_TRUE(Ui::Focused());
        EXPECT_EQ(Ui::Focused()->Object().name, "OpenBoard");
    }
}

TEST_F(Board, ShowsTheOwnRankOnlyBelowTheRowsAndReusesThem) {
    OpenMenu();
    LeaderboardUI& board = game.Find<LeaderboardUI>();
    // Of 14 rows the first 10 are shown. Rank 12 is not among them, so it appears in the separate
    // line for the player.
    board.Show(1, "", Rows(14, 12));
    EXPECT_THAT(ShownRows(), SizeIs(10));
    EXPECT_TRUE(game.Object("OwnScore").IsActiveInScene());
    EXPECT_EQ(Text("OwnRank"), "#12");
    EXPECT_EQ(Text("OwnTime"), "time 12");

    board.Show(1, "", Rows(4, 2));
    const auto rows = ShownRows();
    ASSERT_THAT(rows, SizeIs(4));
    // The six surplus rows from the first call are hidden, not destroyed.
    EXPECT_EQ(game.Object("Rows").ChildCount(), 10);
    EXPECT_FALSE(game.Object("OwnScore").IsActive());
    EXPECT_TRUE(rows[1]->silverIcon->IsActive());
    // Rank 2 is also in the top three, but the player's own colour wins. Rank 3 shows the
    // top-three colour and rank 4 the normal one.
    EXPECT_EQ(rows[1]->backgroundImage->color, rows[1]->currentPlayerColor);
    EXPECT_EQ(rows[2]->backgroundImage->color, rows[2]->topThreeColor);
    EXPECT_EQ(rows[3]->backgroundImage->color, rows[3]->normalColor);
    EXPECT_EQ(rows[3]->playerNameText->text, "<b>{0}</b>");
}

TEST_F(Board, ThePreloadedTimesAreShownUntilTheRaceStartsWhateverEscapeSays) {
    // Gives Level1 nothing but the race template, which is all the test needs from the level.
    game.WriteAsset("scenes/Level1.json", R"({"objects": [{"template": "templates/Race.json"}]})");
    OpenMapSelection();
    SubmitATime();
    Click("Go");
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Level1"; }));
    game.RunFor(1);
    EXPECT_THAT(ShownRows(), SizeIs(1));
    // Escape closes a board that the player opened, not the one that the countdown shows.
    for (const Control control : {Control::Escape, Control::PadEast}) game.Press(control);
    // Makes sure that the keys were pressed during the countdown and did not change its state.
    // Otherwise the next check would prove nothing.
    ASSERT_EQ(GameManager::Instance()->CurrentState(), GameState::Countdown);
    EXPECT_THAT(ShownRows(), SizeIs(1));

    ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance()->CurrentState() == GameState::Racing; }));
    EXPECT_THAT(ShownRows(), IsEmpty());
}

TEST_F(Board, AnAnswerForAPreloaderThatIsGoneStillReachesTheCache) {
    OpenMenu();
    SubmitATime();
    LeaderboardPreLoader& preloader = game.Find<LeaderboardPreLoader>();
    preloader.debugMode = true;
    preloader.PreloadLeaderboard(1, "One");
    // The scene change removes the preloader while its request is still under way, and the time
    // after it lets the answer come in.
    game.Load("Level1");
    game.RunFor(0.2f);

    EXPECT_THAT(LeaderboardManager::Instance()->GetCachedScores(1).value(), SizeIs(1));
    // The single line shows that the preloader logged nothing more once it was gone, although the
    // answer was cached.
    EXPECT_EQ(game.log.Count("[LeaderboardPreLoader]"), 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
