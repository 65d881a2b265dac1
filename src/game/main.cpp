/*
 * Starts the application at its menu scene and returns Run's result as the exit code.
 */
#include "engine/app/application.h"
#include "game/register_game.h"

int main() {
    const Engine::Application velmora{
        .title = "Velmora",
        .dataFolderName = "velmora",
        .startScene = "Menu",
        .registrations = {RegisterGame},
    };
    return velmora.Run();
}
