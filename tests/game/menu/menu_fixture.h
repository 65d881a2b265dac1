/*
 * Runs the menu for its tests, following each open and click with half a second of frames so that
 * a check finds the result in place.
 */
#pragma once

#include "engine/ui/label.h"
#include "game/register_game.h"
#include "support/pointer.h"
#include "support/shared_service.h"

/// The shipped menu, without its landscape, and with an empty scene for level 1.
class MenuTest : public Testing::SharedService {
protected:
    MenuTest() : SharedService({RegisterGame}) {
        game.WriteAsset("templates/menu/Backdrop.json", R"({"name": "Scenery"})");
        game.WriteAsset("scenes/Level1.json", R"({"objects": []})");
    }

    void OpenMenu() {
        game.Load("Menu");
        game.RunFor(0.5f);
    }

    void Click(std::string_view path) {
        mouse.Click(path);
        game.RunFor(0.5f);
    }

    void OpenMapSelection() {
        OpenMenu();
        Click("StartRace");
    }

    std::string Text(std::string_view path) const { return game.Get<Engine::Label>(path).text; }

    // `game` belongs to the base, which is built first, so the pointer can take it here.
    Testing::Pointer mouse{game};
};
