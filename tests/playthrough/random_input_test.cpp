/*
 * Throws random keys, pointer events, window sizes and frame times at the game, then checks that a
 * player can still get back to the main menu. Play goes in bouts: each one flails for a while,
 * looks for the way out by clicking buttons, and requires an empty error log. The next bout
 * carries on from the menu just reached, and the game is started anew only when it asks to quit.
 */
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/race/progression/progression_manager.h"
#include "game/register_game.h"
#include "playthrough/trial_size.h"
#include "support/matchers.h"
#include "support/pointer.h"

using namespace Engine;

namespace {

class RandomInput : public Test {
protected:
    void StartGame() {
        game.Restart();
        game.Load("Menu");
        ProgressionManager::Instance()->UnlockAllLevels();
    }

    bool Chance(float share) { return random.Range(0, 1) < share; }

    void WorkAControl() {
        // Weighted towards what gets a race going and keeps it so.
        constexpr std::array Favourites{Control::Up, Control::Up, Control::Left, Control::Right,
                                        Control::Enter};
        // Up fills two of the five favourite slots, so it makes up 28 percent of all picks (0.7
        // times 2/5) before the even draw adds its share.
        const Control control = Chance(0.7f) ? Favourites.begin()[random.Index(Favourites.size())]
                                             : static_cast<Control>(random.Index(ControlCount));
        // Up is pressed nine times in ten and other controls four in ten; otherwise the strength
        // is 0.
        game.Hold(control, Chance(control == Control::Up ? 0.9f : 0.4f) ? random.Range(0.4f, 1) : 0);
    }

    void WorkAPointer() {
        using Kind = PointerEvent::Kind;
        // Reaches 5 percent past each edge, so on a display 1280 wide x runs from -64 to 1344.
        const Vec2 place =
            Vec2(Display::Size()) * Vec2(random.Range(-0.05f, 1.05f), random.Range(-0.05f, 1.05f));
        const int pointer = random.Index(4) - 1;
        if (Chance(0.5f)) {
            Input::Current().Report({Kind::Down, place, pointer});
            Input::Current().Report({Kind::Up, place, pointer});
        } else {
            // A lone event of any of the five kinds, so a press may never be released and a
            // release may come without a press.
            Input::Current().Report(
                {static_cast<Kind>(random.Index(5)), place, pointer, random.Range(-3, 3)});
        }
    }

    void Flail(float seconds) {
        while (seconds > 0) {
            if (Chance(0.4f)) WorkAControl();
            if (Chance(0.15f)) WorkAPointer();
            if (Chance(0.001f)) Input::Current().ReleaseAll();
            if (Chance(0.001f)) Display::Current().Resize({1 + random.Index(2400), 1 + random.Index(1400)});
            // About one frame in a hundred may be a long hitch of up to 3 seconds.
            game.Step(Chance(0.01f) ? random.Range(0, 3) : random.Range(0.002f, 0.08f));
            seconds -= Time::RealDelta();
            if (World::IsQuitRequested()) StartGame();
        }
    }

    /// Clicks the first way out that is shown, again and again, as a lost player would.
    bool FindTheWayToTheMainMenu() {
        constexpr std::array Exits{"Card/Close", "MapPage/Back", "Buttons/Menu", "Card/Menu",
                                   "Hud/PauseButton"};
        // The flailing may have left controls held or a window one pixel wide, so both are reset
        // before looking for buttons.
        Input::Current().ReleaseAll();
        Display::Current().Resize({1280, 720});
        for (int attempt = 0; attempt < 20; ++attempt) {
            game.RunFor(1);
            const auto buttons = World::FindAll<Button>();
            const auto shown = [&](std::string_view end) {
                return std::ranges::find_if(
                    buttons, [&](const auto& button) { return button->Object().Path().ends_with(end); });
            };
            // The order of Exits is the priority. In a race the pause button is clicked first, and
            // on the next attempt the pause panel's Card/Menu wins because it stands earlier in
            // the list.
            const auto exit =
                std::ranges::find_if(Exits, [&](auto end) { return shown(end) != buttons.end(); });
            if (exit != Exits.end()) {
                // Success needs StartRace to be shown with no exit left, so an open card over the
                // menu is closed first.
                Testing::Pointer(game).Click((*shown(*exit))->Object().Path());
            } else if (shown("StartRace") != buttons.end()) {
                return true;
            }
        }
        return false;
    }

    Testing::Harness game{{RegisterGame}};
    RandomStream random{static_cast<std::uint64_t>(TrialSize("VELMORA_SEED", 1))};
};

TEST_F(RandomInput, NeverBreaksTheGameNorTrapsThePlayer) {
    constexpr int BoutSeconds = 75;
    StartGame();
    // The usual 450 seconds make six bouts. A size that does not divide evenly is rounded up: 100
    // gives two full bouts.
    for (int left = TrialSize("VELMORA_RANDOM_SECONDS", 450); left > 0; left -= BoutSeconds) {
        Flail(BoutSeconds);
        ASSERT_TRUE(FindTheWayToTheMainMenu()) << "stuck in " << Scenes::ActiveName();
        ASSERT_THAT(game.Errors(), IsEmpty());
    }
    // Without this, a trial that never got out of the menus would pass as well.
    EXPECT_GT(game.log.Count("Race started!"), 0);
}

}  // namespace
