/*
 * Runs the player's managers in a live game against the service: how the singletons come and go,
 * and how settings, sign-in and leaderboards behave. Requests to the service are answered in later
 * frames, so the tests call RunFor before they look at a result. A restart shows what was really
 * stored, as opposed to what was merely held in memory.
 */
#include "engine/render/quality.h"
#include "engine/scene/display.h"
#include "engine/services/view/board_row.h"
#include "engine/ui/label.h"
#include "game/player/auth/authentication_manager.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/player/menu_navigation_manager.h"
#include "game/player/register_player.h"
#include "game/player/save/data_manager.h"
#include "game/player/settings_manager.h"
#include "support/failing_writes.h"
#include "support/shared_service.h"

using namespace Engine;
using namespace Velmora::Managers;

namespace {

class ManagersTest : public Testing::SharedService {
protected:
    ManagersTest() : SharedService({&RegisterPlayer}) {}

    // Runs on for a moment after loading, so that what the managers start by themselves is under
    // way before a test looks.
    void OpenMenu() {
        game.LoadObjects(R"([{"template": "templates/PlayerManagers.json"}])");
        game.RunFor(0.1f);
    }

    static SettingsManager& Settings() { return *SettingsManager::Instance(); }
    static AuthenticationManager& Auth() { return *AuthenticationManager::Instance(); }
    static LeaderboardManager& Leaderboard() { return *LeaderboardManager::Instance(); }
    // Reads the mixer and not the setting, so a test sees what was applied. Levels are in
    // decibels: 20 * log10(volume).
    static float Level(const char* parameter) {
        return Settings().audioMixer->GetParameter(parameter).value();
    }
};

TEST_F(ManagersTest, InstanceCreatesOneManagerAndNoneWhileQuitting) {
    // Asked for before the menu is loaded, so the comparison below shows that loading does not put
    // another manager in its place.
    const Ref<MenuNavigationManager> first = MenuNavigationManager::Instance();
    EXPECT_EQ(first->Object().name, "MenuNavigationManager");
    OpenMenu();
    EXPECT_EQ(MenuNavigationManager::Instance(), first);
    EXPECT_THAT(World::FindAll<MenuNavigationManager>(), SizeIs(1));

    // Ending the game must itself be silent. Only a request made afterwards warns and gets null,
    // and a restart makes instances available again.
    game.runtime.reset();
    EXPECT_THAT(game.Warnings(), IsEmpty());
    EXPECT_FALSE(MenuNavigationManager::Instance());
    EXPECT_THAT(game.Warnings(),
                ElementsAre("[Singleton] Instance of Velmora.Managers.MenuNavigationManager already "
                            "destroyed on application quit. Returning null."));
    game.Restart();
    EXPECT_TRUE(MenuNavigationManager::Instance());
}

TEST_F(ManagersTest, AManagerFoundBeforeItsTurnIsSetUpOnceAndPersists) {
    Settings().SetMusicVolume(0.1f);
    Settings().SaveSettings();
    game.Restart();
    // S stands before D, so the settings need the data manager before D's own turn has come. The
    // volume of 0.1 must already reach the mixer as -20 dB, and the single log entry shows that D
    // did not load a second time.
    game.LoadObjects(R"([{"name": "S", "components": {"SettingsManager": {"audioMixer": "data/Mixer.json"}}},
                         {"name": "D", "components": {"DataManager": {"enableCloudSync": false}}}])");
    EXPECT_NEAR(Level("MusicVolume"), -20.0f, 0.01f);
    EXPECT_EQ(game.log.Count("Game data loaded"), 1);

    // An empty list replaces the scene. A manager created anew would carry its type's name, as in
    // the test above, so finding D proves that it outlived its scene.
    game.LoadObjects("[]");
    EXPECT_EQ(DataManager::Instance()->Object().name, "D");
}

TEST_F(ManagersTest, ReturningToTheMenuLeavesNothingBehind) {
    OpenMenu();
    EXPECT_EQ(Display::TargetFrameRate(), 80);
    EXPECT_EQ(Display::VerticalSyncCount(), 0);
    // Counted after the first opening, because that one creates the managers that stay. Later
    // openings must free as much as they create, and must not start another synchronization.
    const std::size_t alive = Tracked::LiveCount();
    OpenMenu();
    OpenMenu();
    EXPECT_EQ(Tracked::LiveCount(), alive);
    EXPECT_EQ(game.log.Count("Starting synchronization"), 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ManagersTest, SettingsApplyAtOnceAndAreStoredOnRequest) {
    OpenMenu();
    // This device alone, so that the failed save below is stored by the reload, not by the service.
    DataManager::Instance()->enableCloudSync = false;
    // The default music volume of 0.7 gives 20 * log10(0.7), about -3.10 dB.
    EXPECT_NEAR(Level("MusicVolume"), -3.10f, 0.01f);
    // Volumes are held to at most 1, so 1.5 becomes 1.0. Zero has no finite logarithm and is given
    // the floor of -80 dB.
    Settings().SetMusicVolume(1.5f);
    Settings().SetSoundsVolume(0.0f);
    EXPECT_EQ(Settings().GetMusicVolume(), 1.0f);
    EXPECT_EQ(Level("SoundsVolume"), -80.0f);
    EXPECT_TRUE(Settings().SaveSettings());

    Settings().SetGraphicsQuality(GraphicsQuality::High);
    EXPECT_EQ(Quality::Level(), 2);
    // The comma keeps the temporary FailingWrites alive until the whole expression ends, so writes
    // fail during this one save and work again afterwards.
    EXPECT_FALSE((Testing::FailingWrites(), Settings().SaveSettings()));
    // Not saved explicitly after this reset, so the values expected after the restart can only
    // come from the reload below. The sounds return to 0.8, about -1.94 dB, and the quality from
    // High to Medium.
    Settings().ResetToDefaults();
    EXPECT_NEAR(Level("SoundsVolume"), -1.94f, 0.01f);

    // A reload stores what is not stored yet, in place of dropping it.
    DataManager::Instance()->LoadData();
    game.Restart();
    OpenMenu();
    EXPECT_NEAR(Level("SoundsVolume"), -1.94f, 0.01f);
    EXPECT_EQ(Settings().GetGraphicsQualityName(), "Medium");
}

TEST_F(ManagersTest, SettingsFollowARecordThatIsReset) {
    OpenMenu();
    Settings().SetMusicVolume(0.0f);
    // Nothing touches the settings manager here, yet the mixer must go from silence back to the
    // default of 0.7.
    DataManager::Instance()->ResetData();
    EXPECT_NEAR(Level("MusicVolume"), -3.10f, 0.01f);

    // A change made after the reset has to land in the record that is now current, or the save
    // would miss it.
    Settings().SetMusicVolume(0.25f);
    Settings().SaveSettings();
    game.Restart();
    EXPECT_EQ(Settings().GetMusicVolume(), 0.25f);
}

TEST_F(ManagersTest, SignsInSilentlyAndForwardsWhatHappens) {
    std::vector<std::string> heard;
    // Subscribed before any frame runs, so the sign-in that happens without a call to Authenticate
    // is heard too.
    Auth().OnAuthenticationSuccess.Subscribe(
        this, [&](const PlayerProfile& player) { heard.push_back(player.DisplayName()); });
    Auth().OnAuthenticationFailed.Subscribe(this, [&](const std::string&) { heard.push_back("failed"); });
    Auth().OnSignedOut.Subscribe(this, [&] { heard.push_back("out"); });
    game.RunFor(0.1f);
    EXPECT_TRUE(Auth().IsAuthenticated());

    // A directory in place of the service's file makes the service fail from here on.
    std::filesystem::remove(game.settings.service.file);
    std::filesystem::create_directory(game.settings.service.file);
    Auth().Authenticate();
    Auth().LoadPlayerAvatar({this, [&](auto) { heard.push_back("avatar"); }});
    game.RunFor(0.1f);
    // A failed attempt leaves the player who was already signed in.
    EXPECT_EQ(Auth().LocalPlayer().value().Id(), "ada");

    Auth().SignOut();
    game.RunFor(0.1f);
    EXPECT_FALSE(Auth().IsAuthenticated() || Auth().LocalPlayer());
    EXPECT_THAT(heard, ElementsAre("ada", "failed", "avatar", "out"));
}

TEST_F(ManagersTest, TwoPlayersAreRankedOnOneBoard) {
    Leaderboard().SubmitScoreWithTag(3, 75.43f, 2);
    // What follows is done as bob, while ada's score is already on the board.
    Start("laptop", "bob");
    Leaderboard().LoadTopScores(3);
    game.RunFor(0.1f);
    EXPECT_THAT(Leaderboard().GetCachedScores(3).value(), SizeIs(1));

    Leaderboard().SubmitScore(3, 59.9999f);
    game.RunFor(0.1f);
    // A successful submission drops the cached rows of its level, since they no longer match the
    // board.
    EXPECT_FALSE(Leaderboard().GetCachedScores(3));

    std::vector<std::string> rows;
    Leaderboard().OnScoresLoaded.Subscribe(this, [&](int level, const ScoreRows& loaded) {
        for (const auto& row : loaded) {
            rows.push_back(fmt::format("{}: {} {} {} {} {}", level, row.Rank(), row.PlayerName(),
                                       row.ScoreValue(), row.FormattedTime(), row.Tag()));
        }
    });
    Leaderboard().LoadTopScores(3);
    game.RunFor(0.1f);
    // Scores are whole milliseconds with the fraction cut off: 59.9999 seconds become 59999, shown
    // as 00:59:99 and not rounded up to a minute. The lower time ranks first. Tag 2 reads R2, and
    // bob's row ends in a space because his tag is empty.
    EXPECT_THAT(rows, ElementsAre("3: 1 bob 59999 00:59:99 ", "3: 2 ada 75430 01:15:43 R2"));
}

TEST_F(ManagersTest, ThePlatformsViewShowsScoresAndReportsOnceHoweverItCloses) {
    int closings = 0;
    Leaderboard().OnLeaderboardUIClosed.Subscribe(this, [&] { ++closings; });
    // Scores on two levels tell the views apart: that of level 3 has one row, that of all boards
    // has two.
    Leaderboard().SubmitScore(3, 75.43f);
    Leaderboard().SubmitScore(4, 10.0f);

    Leaderboard().ShowLeaderboardUI(3);
    game.RunFor(0.1f);
    ASSERT_THAT(World::FindAll<BoardRow>(), SizeIs(1));
    EXPECT_EQ(game.Find<BoardRow>().valueLabel->text, "01:15:43");
    EXPECT_EQ(closings, 0);
    game.Press(Control::Enter);
    EXPECT_EQ(closings, 1);

    Leaderboard().ShowAllLeaderboards();
    game.RunFor(0.1f);
    EXPECT_THAT(World::FindAll<BoardRow>(), SizeIs(2));
    // Unloading the scene takes the open view with it, without a key press. That must count as one
    // closing as well, which takes the total from 1 to 2.
    game.LoadObjects("[]");
    EXPECT_EQ(closings, 2);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ManagersTest, FailedBoardRequestsLeaveTheCacheAlone) {
    // Caches an empty list first. That differs from having no cache, for which the value() call at
    // the end would throw.
    Leaderboard().LoadTopScores(3);
    game.RunFor(0.1f);
    std::filesystem::remove(game.settings.service.file);
    std::filesystem::create_directory(game.settings.service.file);

    std::vector<bool> successes;
    // 1e30 seconds are 1e33 milliseconds, more than a 64-bit integer can hold. The callback must
    // still come, and with false.
    Leaderboard().SubmitScore(3, 1e30f, {this, [&](bool success) { successes.push_back(success); }});
    Leaderboard().LoadTopScores(3, {this, [&](const auto& rows) { successes.push_back(rows.has_value()); }});
    game.RunFor(0.1f);
    EXPECT_THAT(successes, ElementsAre(false, false));
    // Unlike a successful submission, a failed one keeps the cached rows, and so does a failed
    // load.
    EXPECT_THAT(Leaderboard().GetCachedScores(3).value(), IsEmpty());
}

}  // namespace
