/*
 * Plays the game as a player would, through clicks, drags and a scripted driver, and checks what
 * survives a race, a restart and repeated trips between scenes. The fixture owns one running game
 * and a mouse, and its helpers wait for a game state or for the menu before a test goes on. The
 * first test follows one long path in which each click depends on the screen the last one left.
 * The others measure leaks over repeated trips, allocations per frame, and errors in a demo scene.
 */
#include "driver/driver.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "game/menu/boards/leaderboard_score_entry.h"
#include "game/menu/maps/map_selection_controller.h"
#include "game/player/settings_manager.h"
#include "game/race/game_manager.h"
#include "game/race/progression/progression_manager.h"
#include "game/register_game.h"
#include "playthrough/trial_size.h"
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/pointer.h"

using namespace Engine;
using namespace Velmora::Menu;

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

class Journey : public Test {
protected:
    void Click(std::string_view path) {
        mouse.Click(path);
        game.RunFor(0.6f);
    }

    // The manager is looked up afresh on each check and may be null, as the wait can begin before
    // a race scene has created one.
    [[nodiscard]] bool RunUntil(GameState state) {
        return game.RunUntil(
            [&] { return GameManager::Instance() && GameManager::Instance()->CurrentState() == state; }, 90);
    }

    [[nodiscard]] bool RunUntilInTheMenu() {
        const bool isThere = game.RunUntil([] { return Scenes::ActiveName() == "Menu"; });
        game.RunFor(0.6f);
        return isThere;
    }

    int LevelShown() const { return game.Find<MapSelectionController>().CurrentMapData()->mapNumber; }
    bool CanGo() const { return game.Get<Button>("Go").interactable; }

    void ChangeTheSettings() {
        Click("OpenSettings");
        mouse.Drag("MusicSlider", {-400, 0});
        Click("Low");
        Click("Save");
        Click("Settings/Card/Close");
    }

    // Called once after saving and again after a restart, so the second call shows that the values
    // came back from storage.
    static void ExpectTheSettingsChanged() {
        EXPECT_EQ(SettingsManager::Instance()->audioMixer->GetParameter("MusicVolume"), -80.0f);
        EXPECT_EQ(Quality::Level(), 0);
    }

    // Pointer 0 keeps the pedal down while pointer 1 dismisses three pop-ups, so a click by one
    // finger must not disturb the other. A failed ASSERT leaves only this function, which is why
    // the caller wraps it in ASSERT_NO_FATAL_FAILURE.
    void RaceWithOneFingerOnThePedal() {
        Testing::Pointer thumb(game, 0);
        Testing::Pointer finger(game, 1);
        ASSERT_TRUE(RunUntil(GameState::Racing));
        thumb.Down("Accelerate");
        for (int popUp = 0; popUp < 3; ++popUp) {
            ASSERT_TRUE(RunUntil(GameState::Tutorial));
            game.RunFor(1);
            finger.Click("TutorialPanel/Card");
            ASSERT_EQ(GameManager::Instance()->CurrentState(), GameState::Racing);
        }
        ASSERT_TRUE(RunUntil(GameState::Finished));
        thumb.Up();
        game.RunFor(3);
    }

    // Must stay above the mouse, which is built from it, since members are initialised in order of
    // declaration.
    Testing::Harness game{{RegisterGame}};
    Testing::Pointer mouse{game};
};

TEST_F(Journey, LeadsByPointerFromTheMenuThroughARaceAndBackAndIsRemembered) {
    game.Load("Menu");
    game.RunFor(0.6f);
    ChangeTheSettings();
    ExpectTheSettingsChanged();

    Click("StartRace");
    mouse.Drag("Maps", {-400, 0});
    game.RunFor(0.6f);
    // Level 2 can be looked at but not started yet. After the race the same two checks expect it
    // to be open.
    EXPECT_EQ(LevelShown(), 2);
    EXPECT_FALSE(CanGo());
    Click("Previous");
    Click("Go");
    EXPECT_EQ(game.Get<OpacityGroup>("Cover").opacity, 1);
    ASSERT_TRUE(RunUntil(GameState::Countdown));
    ASSERT_NO_FATAL_FAILURE(RaceWithOneFingerOnThePedal());

    Click("Buttons/Menu");
    ASSERT_TRUE(RunUntilInTheMenu());
    EXPECT_EQ(LevelShown(), 2);
    EXPECT_TRUE(CanGo());
    Click("Previous");
    Click("OpenBoard");
    const auto row = World::Find<LeaderboardScoreEntry>();
    EXPECT_EQ(row->backgroundImage->color, row->currentPlayerColor);

    game.Restart();
    game.Load("Menu");
    ExpectTheSettingsChanged();
    EXPECT_TRUE(ProgressionManager::Instance()->IsLevelUnlocked(2));
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Warnings(), IsEmpty());
}

TEST_F(Journey, TripsToALevelAndBackLeaveNothingBehind) {
    const auto trip = [&] {
        Click("Go");
        ASSERT_TRUE(RunUntil(GameState::Racing));
        Click("PauseButton");
        Click("PausePanel/Card/Menu");
        ASSERT_TRUE(RunUntilInTheMenu());
        EXPECT_THAT(game.Errors(), IsEmpty());
        // Cleared after the errors are checked, so that stored log lines do not count as memory a
        // trip left behind.
        game.log.lines.clear();
    };
    game.Load("Menu");
    Click("StartRace");
    // The first trips may fill caches that stay for good, so the baseline is taken after them.
    for (int warmUp = 0; warmUp < 2; ++warmUp) trip();

    const std::size_t living = Tracked::LiveCount();
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
    for (int left = TrialSize("VELMORA_TRIPS", 8); left > 0; --left) ASSERT_NO_FATAL_FAILURE(trip());
    // Read before printing, so that the output's own buffers stay out of the figure.
    const std::size_t bytesAfter = __sanitizer_get_current_allocated_bytes();
    fmt::print("{} bytes before the trips and {} after\n", bytes, bytesAfter);
    EXPECT_EQ(Tracked::LiveCount(), living);
    // The slack is for all trips together: over the usual 8 it comes to 256 bytes each, so a
    // steady loss of 300 bytes a trip, 2400 in all, fails.
    EXPECT_LE(bytesAfter, bytes + 2048);
}

TEST_F(Journey, ASteadyRaceFrameAllocatesNothing) {
    game.Load("Menu");
    game.Load("Level5");
    ASSERT_TRUE(RunUntil(GameState::Racing));
    Testing::Driver driver;
    const auto driveTo = [&](float distance) {
        while (driver.Distance() < distance) {
            driver.Drive();
            game.runtime->RunFrame(1 / 80.0f);
        }
    };
    // The stretch up to 350 is driven uncounted, to get first-time allocations out of the way. The
    // count from there to 650 covers this thread only, as the counter is thread-local.
    driveTo(350);
    EXPECT_EQ(Testing::CountAllocations([&] { driveTo(650); }), 0);
}

TEST_F(Journey, EveryOtherShippedSceneRunsWithoutAComplaint) {
    game.Load("PagesDemo");
    game.RunFor(2);
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Warnings(), IsEmpty());
}

}  // namespace
