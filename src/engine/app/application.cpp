/*
 * Runs a game from its description to its exit status. Run catches what Play throws, and Play
 * builds the window, painter and runtime, loads the first scene and then repeats waiting, events
 * and a frame until a quit is due.
 */
#include "engine/app/application.h"

#include <cstdlib>
#include <random>

#include "engine/app/folders.h"
#include "engine/app/frame_pacer.h"
#include "engine/app/frame_painter.h"
#include "engine/app/runtime.h"
#include "engine/app/window.h"
#include "engine/core/log.h"
#include "engine/scene/display.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

RuntimeSettings SettingsOf(const Application& application) {
    RuntimeSettings settings;
    settings.assets = ShippedAssets();
    settings.dataFolder = UserDataFolder(application.dataFolderName);
    settings.service = ServiceSettings::FromEnvironment();
    settings.registrations = application.registrations;
    // A fresh seed makes each run's random numbers differ.
    settings.seed = std::random_device{}();
    settings.audioOutput = AudioOutput::Speakers;
    return settings;
}

int Play(const Application& application) {
    // The order matters: locals are destroyed in reverse, so the runtime goes first and the window
    // outlives the painter.
    Window window(application.title);
    FramePainter painter;
    Runtime runtime(SettingsOf(application));
    // The runtime calls this near the end of its frame, after the update and before doomed objects
    // are destroyed.
    const std::function<void()> draw = [&] {
        painter.Draw({.size = Display::Size()});
        window.Present();
    };

    Scenes::Load(application.startScene);
    // A close of the window, or a termination signal, which the window's library turns into one, asks
    // the same quit as the game does.
    for (FramePacer pacer;;) {
        const float seconds = pacer.AwaitFrame(Display::TargetFrameRate());
        window.PollEvents();
        if (window.IsCloseRequested()) World::Quit();
        // Tested before the frame, so no further frame runs once the quit is due.
        if (World::IsQuitDue()) break;
        runtime.RunFrame(seconds, draw);
        if (Scenes::ActiveName().empty()) return EXIT_FAILURE;  // The failed load has said why.
    }
    return EXIT_SUCCESS;
}

}  // namespace

int Application::Run() const {
    try {
        // The window and the runtime are already destroyed when the handler logs the failure.
        return Play(*this);
    } catch (const std::exception& failure) {
        Log::Error("{} cannot run: {}", title, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Engine
