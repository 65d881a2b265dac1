#pragma once

#include "game/race/game_manager.h"
#include "game/register_game.h"
#include "support/harness.h"
#include "support/matchers.h"

/// The shipped race template on a plain, as level 1 of a catalogue of two.
class RaceTest : public Test {
protected:
    RaceTest();

    /// `objects` join the scene; `overrides` go into the race template.
    void LoadRace(std::string_view objects = {}, std::string_view overrides = {});

    /// A trigger with that component across the plain, `distance` metres from the start, on the layer of
    /// volumes that the eye does not see.
    static std::string Gate(std::string_view component, float distance, std::string_view fields = {});

    static GameState State() { return GameManager::Instance()->CurrentState(); }
    [[nodiscard]] bool RunUntilState(GameState state);
    std::string Text(std::string_view path) const;

    Testing::Harness game{{RegisterGame}};
};
