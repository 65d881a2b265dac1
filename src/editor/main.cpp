#include <cstdlib>
#include <random>

#include "editor/batch.h"
#include "editor/view/editor_window.h"
#include "editor/workspace.h"
#include "engine/app/folders.h"
#include "engine/app/window.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/register_game.h"
#include "game/tools/register_tools.h"

using namespace Engine;

namespace {

/// Playing here keeps a data folder and a service of its own, apart from the player's.
RuntimeSettings EditorSettings() {
    return {
        .assets = ShippedAssets(),
        .dataFolder = UserDataFolder("velmora-editor"),
        .service = {.player = "Designer"},
        .registrations = {RegisterGame, RegisterTools},
    };
}

/// For the commands that take a picture. The others work on a machine without a graphics driver too.
struct HiddenScreen {
    static std::unique_ptr<HiddenScreen> IfPossible() try {
        return std::make_unique<HiddenScreen>();
    } catch (const std::exception&) {
        return nullptr;
    }

    Window window{"Velmora Editor", Window::Kind::Offscreen};
    Renderer renderer;
};

int RunBatch(const Editor::Batch& batch) {
    const LogRecorder log;
    {
        const auto screen = HiddenScreen::IfPossible();
        Editor::Workspace workspace(EditorSettings());
        batch.Run(workspace);
    }
    return log.Texts(LogLevel::Error).empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunWindow() {
    RuntimeSettings settings = EditorSettings();
    settings.seed = std::random_device{}();
    settings.audioOutput = AudioOutput::Speakers;
    Editor::RunEditorWindow(std::move(settings), "TestTrack");
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return arguments.empty() ? RunWindow() : RunBatch(Editor::Batch::Parse(arguments));
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
