/*
 * Drives the car at full throttle into tutorial zones and checks what the pop-up does to the race
 * state, the time scale and the car. DriveIntoAPopUp loads a new race and leaves Up held, so the
 * rounds of a loop start alike, and RunUntilState must succeed before anything about the panel is
 * read. The zone lies either at 30 m, where the pop-up interrupts the racing, or just past the
 * line, where it opens on a race that has already finished.
 */
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "game/player/save/data_manager.h"
#include "game/race/progression/progression_manager.h"
#include "game/race/race_fixture.h"
#include "support/pointer.h"

using namespace Engine;

namespace {

/// Pop-ups on the shipped race, driven into at full throttle.
class RaceTutorial : public RaceTest {
protected:
    /// The finish line is 100 m from the start, the pop-up's zone `distance` metres.
    void DriveIntoAPopUp(float distance, std::string_view data) {
        // In the format string the outer braces come out as one literal pair, so `data` holds bare
        // JSON members without braces of its own.
        LoadRace(Gate("FinishLine", 100) +
                 Gate("TutorialTrigger", distance,
                      fmt::format(R"("triggerType": "OnZoneEnter", "tutorialData": {{{}}})", data)));
        game.Hold(Control::Up);
    }

    float CarZ() const { return game.Object("Car").Position().z; }
    bool IsPopUpShown() const { return game.Object("TutorialPanel").IsActive(); }
};

TEST_F(RaceTutorial, APopUpWithoutAutoCloseWaitsForThePlayerAndTheRaceThenGoesOn) {
    Testing::Pointer mouse(game);
    Testing::Pointer finger(game, 0);
    const std::pair<std::string_view, std::function<void()>> dismissals[] = {
        {"Enter", [&] { game.Press(Control::Enter); }},
        {"click", [&] { mouse.Click("TutorialPanel/Card"); }},
        {"tap", [&] { finger.Click("TutorialPanel/Card"); }}};
    for (const auto& [how, dismiss] : dismissals) {
        DriveIntoAPopUp(30, R"("title": "WAIT", "duration": 1, "autoClose": false)");
        ASSERT_TRUE(RunUntilState(GameState::Tutorial)) << how;
        // Ten seconds is far beyond the duration of 1, so a pop-up that closed by itself would be
        // gone here.
        game.RunFor(10);
        EXPECT_EQ(State(), GameState::Tutorial) << how;
        EXPECT_TRUE(IsPopUpShown()) << how;

        // Read while the pop-up still holds the car, so the gain of over 5 m can only come from
        // driving after the dismissal.
        const float heldAt = CarZ();
        dismiss();
        EXPECT_EQ(State(), GameState::Racing) << how;
        EXPECT_EQ(Time::Scale(), 1) << how;
        EXPECT_FALSE(IsPopUpShown()) << how;
        game.RunFor(1);
        EXPECT_GT(CarZ(), heldAt + 5) << how;
    }
}

TEST_F(RaceTutorial, OnlyAPopUpThatWaitsForThePlayerAsksForATap) {
    for (const bool autoClose : {true, false}) {
        DriveIntoAPopUp(30, fmt::format(R"("duration": 2, "autoClose": {})", autoClose));
        ASSERT_TRUE(RunUntilState(GameState::Tutorial)) << autoClose;
        // Half of the duration of 2: the pop-up that closes by itself must still be up when its
        // hint is looked at.
        game.RunFor(1);
        ASSERT_TRUE(IsPopUpShown()) << autoClose;
        EXPECT_EQ(game.Object("TutorialPanel/Card/Hint").IsActiveInScene(), !autoClose) << autoClose;
    }
}

TEST_F(RaceTutorial, APopUpPastTheLineLeavesARaceThatFinishedOnceAndCanBeLeft) {
    for (const bool autoClose : {true, false}) {
        // Log and save data carry over from round to round. Without both resets the second round
        // would count two finishes and race against the best time of the first.
        game.log.lines.clear();
        DataManager::Instance()->ResetData();
        DriveIntoAPopUp(103, fmt::format(R"("duration": 0.5, "autoClose": {})", autoClose));
        // The line at 100 m is crossed before the zone at 103 m, so the states must come in this
        // order.
        ASSERT_TRUE(RunUntilState(GameState::Finished));
        ASSERT_TRUE(RunUntilState(GameState::Tutorial)) << autoClose;
        game.RunFor(5);
        // Once the pop-up is gone, the car glides on to rest; one that stays holds the race.
        EXPECT_EQ(State(), autoClose ? GameState::Finished : GameState::Tutorial);
        EXPECT_EQ(Time::Scale(), autoClose ? 1 : 0);
        // The race that goes on ends with the car switched to kinematic; under a pop-up that
        // stays, the car is still dynamic and held by the zero time scale alone.
        EXPECT_EQ(game.Get<Body>("Car").IsKinematic(), autoClose);
        EXPECT_EQ(game.log.Count("RACE FINISHED HANDLER CALLED"), 1) << autoClose;
        EXPECT_EQ(DataManager::Instance()->GetLevelRecord(1)->completionCount, 1) << autoClose;
        EXPECT_EQ(game.log.Count("Score submitted to leaderboard"), 1) << autoClose;
        EXPECT_TRUE(ProgressionManager::Instance()->WasNewBest()) << autoClose;

        // In the second round this click has to work with the time scale at 0, and leaving has to
        // bring the scale back to 1.
        Testing::Pointer(game).Click("FinishPanel/Card/Buttons/Menu");
        EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Menu"; })) << autoClose;
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
