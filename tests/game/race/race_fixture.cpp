/*
 * Builds the scenes that the race tests run in. The constructor writes a catalogue of two maps
 * with their scenes and loads the menu that holds it, and LoadRace then lays a race over a flat
 * plain.
 */
#include "game/race/race_fixture.h"

#include "engine/ui/label.h"

RaceTest::RaceTest() {
    game.WriteAsset("scenes/Menu.json",
                    R"({"objects": [{"name": "Progression", "components": {"ProgressionManager": {
        "allMaps": [{"mapNumber": 1, "mapName": "Plain", "sceneName": "Test"}, {"mapNumber": 2, "sceneName": "Next"}]}}}]})");
    game.WriteAsset("scenes/Next.json", R"({"objects": []})");
    game.WriteAsset("scenes/Test.json", R"({"objects": []})");
    game.Load("Menu");
}

void RaceTest::LoadRace(std::string_view objects, std::string_view overrides) {
    // The ground's top lies at y = 0: its centre is at -5 and it is 10 high. The objects follow it
    // directly, so text that is not empty must begin with a comma, as Gate's does.
    game.LoadObjects(fmt::format(R"([
        {{"template": "templates/Race.json", "overrides": {{{}}}}},
        {{"name": "Ground", "components": {{"BoxCollider": {{"centre": [0, -5, 0], "size": [200, 10, 2000]}}}}}}{}])",
                                 overrides, objects));
}

std::string RaceTest::Gate(std::string_view component, float distance, std::string_view fields) {
    // Gate("FinishLine", 500) gives an object named FinishLineGate that spans z from 499 to 501.
    return fmt::format(R"(, {{"name": "{0}Gate", "layer": "Trigger", "position": [0, 0, {1}], "components": {{
        "BoxCollider": {{"isTrigger": true, "size": [200, 20, 2]}}, "{0}": {{{2}}}}}}})",
                       component, distance, fields);
}

bool RaceTest::RunUntilState(GameState state) {
    return game.RunUntil([state] { return State() == state; });
}

std::string RaceTest::Text(std::string_view path) const {
    return game.Get<Engine::Label>(path).text;
}
