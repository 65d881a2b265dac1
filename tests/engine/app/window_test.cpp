/*
 * Checks how SDL events become input. The fixture pushes a made-up event onto SDL's queue, lets an
 * offscreen window poll it and steps the game, after which the tests read keys, sticks and
 * pointers from `Input`. A last test starts the application without a display in a process of its
 * own.
 */
#include "engine/app/window.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

class Devices : public Test {
protected:
    // A hook that returns true keeps the event from the input, as the R key below shows.
    void Send(SDL_Event event, const Window::EventHook& hook = {}) {
        SDL_PushEvent(&event);
        window.PollEvents(hook);
        game.Step();
    }

    static SDL_Event KeyDown(SDL_Scancode code) {
        // `SDL_Event` is a union whose members begin with the type, so setting `key.type` also
        // sets the event's own type.
        return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = code}}};
    }

    Window window{"Test", Window::Kind::Offscreen, {200, 100}};
    Testing::Harness game;
};

TEST_F(Devices, KeysAndSticksHoldUntilTheFocusIsLost) {
    Send(KeyDown(SDL_SCANCODE_W));
    Send(KeyDown(SDL_SCANCODE_UP));
    Send(KeyDown(SDL_SCANCODE_R), [](const SDL_Event&) { return true; });
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTX, .value = -32768}});
    // A small deflection, which must read as exactly zero. The full one above reads as exactly 1.
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = 2000}});
    EXPECT_TRUE(Input::IsHeld(Control::W) && Input::IsHeld(Control::Up));
    EXPECT_FALSE(Input::IsHeld(Control::R));
    EXPECT_EQ(Input::Value(Control::PadStickLeft), 1.0f);
    EXPECT_EQ(Input::Value(Control::PadStickRight) + Input::Value(Control::PadStickDown), 0.0f);

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::IsHeld(Control::W) || Input::IsHeld(Control::PadStickLeft));
}

TEST_F(Devices, PointersCountPixelsFromTheBottomLeft) {
    // SDL gives fingers as fractions from the top left: 0.25 * 200 = 50 across, and (1 - 0.25) *
    // 100 = 75 up from the bottom.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.25f, .y = 0.25f}});
    ASSERT_THAT(Input::PointerEvents(), SizeIs(1));
    EXPECT_EQ(Input::PointerEvents()[0].position, Vec2(50, 75));
    EXPECT_EQ(Input::PointerEvents()[0].pointer, 3);

    Send(
        {.button = {
             .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 0}});
    ASSERT_THAT(Input::PointerEvents(), SizeIs(1));
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEvent::Kind::Down);
    // The top row of pixels is reported at its centre, 100 - 0.5 = 99.5.
    EXPECT_NEAR(Input::PointerEvents()[0].position.y, 99.5f, 0.01f);
}

TEST(ApplicationDeathTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    // This style runs the test in a newly started process, so the variables removed below stay set
    // for the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto runBlind = [] {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        std::_Exit(Application{"Game", "game", "Menu"}.Run());
    };
    EXPECT_EXIT(runBlind(), testing::ExitedWithCode(EXIT_FAILURE), "^[^\n]*there is no display[^\n]*\n$");
}

}  // namespace
