/*
 * Starts levels from the map page by call, click, key and map button, and checks when the scene
 * changes, what the cover shows and what is logged. The fixture opens the map page and counts the
 * loading screen's completions; the tests wait on that count or on the active scene's name. Timed
 * waits use the real clock, so they work even with the game's time stopped. The last test covers
 * the separate fade of GameSceneManager.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "game/menu/loading/game_scene_manager.h"
#include "game/menu/loading/loading_screen_manager.h"
#include "game/menu/maps/map_button.h"
#include "game/menu/menu_fixture.h"

using namespace Engine;
using Velmora::UI::LoadingScreenManager;

namespace {

class Loading : public MenuTest {
protected:
    Loading() {
        OpenMapSelection();
        Screen().OnLoadingCompleted.Subscribe(this, [this] { ++completions; });
    }

    static LoadingScreenManager& Screen() { return *LoadingScreenManager::Instance(); }
    float Cover() const { return game.Get<OpacityGroup>("Cover").opacity; }

    double SecondsUntil(const std::function<bool()>& isDone) {
        const double start = Time::RealNow();
        EXPECT_TRUE(game.RunUntil(isDone));
        return Time::RealNow() - start;
    }

    int completions = 0;
};

TEST_F(Loading, HoldsAnInstantLoadForTheMinimumTimeOnTheRealClock) {
    Time::SetScale(0);
    std::vector<float> progress;
    Screen().OnProgressUpdated.Subscribe(this, [&](float shown) { progress.push_back(shown); });
    Screen().LoadScene("Level1");
    // Refused with the warning below, as the first call is still under way.
    Screen().LoadScene("Level1");
    EXPECT_THAT(game.Warnings(), ElementsAre("Already loading a scene. Please wait."));

    // About 2.2 seconds; the time-out test has the same 0.3 ahead of the time it sets.
    EXPECT_NEAR(SecondsUntil([] { return Scenes::ActiveName() == "Level1"; }), 0.3 + 1.5 + 0.4, 0.07);
    EXPECT_GT(Cover(), 0.9f);
    EXPECT_EQ(Text("Percentage"), "100%");
    // Timed anew from the scene change, so completion comes about 2.7 seconds after the call.
    EXPECT_NEAR(SecondsUntil([&] { return completions == 1; }), 0.5, 0.05);
    EXPECT_EQ(Cover(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_NEAR(progress.at(12), 0.5f, 0.05f);
}

TEST_F(Loading, TheTimeOutForcesTheSceneInWithAWarning) {
    // Far above the time-out, so that only the time-out can let the scene in.
    Screen().minimumLoadingTime = 100;
    Screen().loadingTimeout = 2.5f;
    Screen().LoadScene("Level1");
    EXPECT_NEAR(SecondsUntil([] { return Scenes::ActiveName() == "Level1"; }), 0.3 + 2.5, 0.07);
    EXPECT_THAT(
        game.Warnings(),
        ElementsAre("[LoadingScreenManager] Loading timeout reached (2.5s). Forcing scene activation."));
}

TEST_F(Loading, ALevelThatFailsToLoadLeavesTheMenuReadyForAnother) {
    Screen().LoadScene("Nowhere");
    // One past the last index. It gets its own error and not the warning of a load under way, so
    // the refusal before it left nothing running.
    Screen().LoadScene(Scenes::Count());
    // Not valid JSON, so this load fails on reading the file and not on the scene's name.
    game.WriteAsset("scenes/Level1.json", "{");
    Click("Go");
    ASSERT_TRUE(game.RunUntil([&] { return completions == 1; }));
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Scene 'Nowhere' cannot be loaded."),
                                           HasSubstr("is out of range."), HasSubstr("scenes/Level1.json")));
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(Cover(), 0);

    game.WriteAsset("scenes/Level1.json", R"({"objects": []})");
    Click("Go");
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Level1"; }));
}

TEST_F(Loading, KeysStartOnlyAnUnlockedLevelAndDoNotReachTheMenuUnderTheCover) {
    for (const Control key : {Control::Right, Control::Enter}) game.Press(key);
    game.RunFor(1);
    EXPECT_TRUE(game.Object("Lock").IsActive());
    EXPECT_EQ(Cover(), 0);

    for (const Control key : {Control::PadLeft, Control::PadSouth}) game.Press(key);
    game.RunFor(0.5f);
    // Were this to reach Go under the cover, a second load would be refused with a warning, and
    // the last check would fail.
    game.Press(Control::Enter);
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Level1"; }));
    EXPECT_THAT(game.Warnings(), IsEmpty());
}

TEST_F(Loading, AMapButtonShowsItsLevelAndStartsItIfUnlocked) {
    game.LoadObjects(R"([{"name": "Selection", "components": {"MapSelectionManager": {}}},
        {"name": "A", "components": {"Label": {}, "MapButton": {"mapData": "data/maps/Level1.json", "levelText": "."}}},
        {"name": "B", "components": {"Image": {}, "MapButton": {"mapData": "data/maps/Level2.json", "mapImageDisplay": "."}}}])");
    // The button renames its object by the level's number and name, so A is found under this name.
    EXPECT_EQ(Text("Btn_Map_1_Emerald Coast"), "LEVEL 1");
    EXPECT_FALSE(game.Get<Button>("Btn_Map_2_Canyon Slalom").interactable);
    EXPECT_EQ(game.Get<Image>("Btn_Map_2_Canyon Slalom").color.r, 0.5f);

    game.Get<Button>("Btn_Map_1_Emerald Coast").Press();
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Level1"; }));
}

TEST_F(Loading, TheSceneFadeGoesThroughBlackAndBlocksMeanwhile) {
    GameSceneManager& fade = *GameSceneManager::Instance();
    // Read again after Level1 has replaced the menu, so the test needs the overlay to outlive that
    // scene.
    const Image& overlay = *fade.transitionOverlay;
    const OpacityGroup& group = overlay.Object().Add<OpacityGroup>();
    fade.SwitchScene("Level1");
    EXPECT_NEAR(SecondsUntil([] { return Scenes::ActiveName() == "Level1"; }), fade.fadeDuration, 0.05);
    EXPECT_GT(overlay.color.a, 0.85f);
    EXPECT_TRUE(group.blocksRaycasts);

    game.RunFor(fade.fadeDuration);
    EXPECT_FALSE(overlay.Object().IsActive());
    EXPECT_FALSE(group.blocksRaycasts);
}

}  // namespace
