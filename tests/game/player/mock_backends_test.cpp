/*
 * Checks that the mock back ends for sign-in and leaderboards finish their work inside the call.
 * Callbacks have run by the time it returns, so these tests run no frames.
 */
#include "game/player/auth/mock_auth_backend.h"
#include "game/player/leaderboard/mock_leaderboard_backend.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Velmora::Managers;

namespace {

class MockBackends : public testing::Test, public Engine::Tracked {
protected:
    Testing::Harness game;
};

TEST_F(MockBackends, ThePlayerIsSignedInBeforeListenersHearOfIt) {
    MockAuthBackend backend;
    // Records the state as seen from inside each callback. It must change before listeners are
    // told, hence true on success and false on signing out.
    std::vector<bool> signedIn;
    backend.OnAuthSuccess.Subscribe(
        this, [&](const PlayerProfile&) { signedIn.push_back(backend.IsAuthenticated()); });
    backend.OnSignedOut.Subscribe(this, [&] { signedIn.push_back(backend.IsAuthenticated()); });

    backend.Authenticate(false);
    backend.SignOut();
    EXPECT_THAT(signedIn, ElementsAre(true, false));
}

TEST_F(MockBackends, TheBoardAnswersBeforeTheCallReturns) {
    MockLeaderboardBackend backend;
    // Starts as false, so a callback that came only after the return would fail the check.
    bool submitted = false;
    backend.SubmitScore("board", 9000, {this, [&](bool success) { submitted = success; }});
    EXPECT_TRUE(submitted);

    std::vector<std::string> names;
    const auto list = [&](const std::optional<ScoreRows>& rows) {
        // A failed load passes no rows, and value() then throws instead of letting the list look
        // empty.
        for (const LeaderboardScoreData& row : rows.value()) names.push_back(row.PlayerName());
    };
    backend.LoadTopScores("board", LeaderboardTimeScope::AllTime, 10, {this, list});
    EXPECT_THAT(names, ElementsAre("Player 1", "Player 2"));
}

}  // namespace
