/*
 * Checks how controls reach actions. The tests hold or release controls through the harness, and a
 * step makes these reports visible to `Input` and to an action loaded from a bindings file.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/scene/assets/assets.h"
#include "support/harness.h"

using namespace Engine;

namespace {

struct Controls : testing::Test {
    Controls() {
        game.WriteAsset("Keys.json", R"({"actions": [
            {"name": "Turn", "positive": ["D", "PadStickRight"], "negative": ["A"]}]})");
        turn = ActionReference{Assets::Load<InputBindings>("Keys.json"), "Turn"}.Action();
    }

    Testing::Harness game;
    Ref<InputAction> turn;
};

TEST_F(Controls, AnActionMergesItsControlsOnlyWhileEnabled) {
    game.Hold(Control::PadStickRight, 0.25f);
    game.Hold(Control::A);
    game.Step();
    EXPECT_EQ(turn->Value(), 0);
    turn->Enable();
    // The positive side gives 0.25 and the negative key 1, so the action reads 0.25 - 1 = -0.75.
    EXPECT_EQ(turn->Value(), -0.75f);
}

TEST_F(Controls, ATapBetweenTwoFramesCountsOnce) {
    const Tracked listener;
    int performed = 0;
    turn->Enable();
    turn->performed.Subscribe(&listener, [&] { ++performed; });

    game.Hold(Control::D);
    // Released before the step, so the press must be remembered until then or the tap would be
    // lost.
    game.Release(Control::D);
    game.Step();
    EXPECT_TRUE(Input::WasPressed(Control::D));
    game.Step();
    EXPECT_FALSE(Input::WasPressed(Control::D));
    EXPECT_EQ(performed, 1);
}

TEST_F(Controls, LosingTheFocusReleasesKeysAndFingers) {
    game.Hold(Control::D);
    Input::Current().Report({PointerEvent::Kind::Down, {5, 5}, 3});
    game.Step();
    // The finger ends with a cancel under its own number instead of an ordinary release.
    Input::Current().ReleaseAll();
    game.Step();

    EXPECT_FALSE(Input::IsHeld(Control::D));
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEvent::Kind::Cancel);
    EXPECT_EQ(Input::PointerEvents()[0].pointer, 3);
}

}  // namespace
