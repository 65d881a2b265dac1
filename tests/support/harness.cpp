/*
 * Drives the engine frame by frame for a test. The constructor fills the settings and ends in
 * Restart, which builds the runtime from them; loading, waiting and pressing a control all advance
 * that runtime through Step.
 */
#include "support/harness.h"

#include "engine/input/input.h"
#include "engine/scene/files/object_path.h"
#include "engine/scene/scenes.h"

namespace Testing {

using namespace Engine;

Harness::Harness(std::vector<Registration> registrations,
                 const std::function<void(RuntimeSettings&)>& adjust) {
    // The temporary folder leads the list and WriteAsset writes into it, which lets a test's file
    // cover a shipped one at the same path.
    settings.assets.roots = {folder.Path() / "assets", VELMORA_SOURCE_FOLDER "/assets",
                             VELMORA_BUILD_FOLDER "/generated"};
    settings.assets.project = settings.assets.roots.front();
    settings.dataFolder = folder.Path() / "data";
    settings.registrations = std::move(registrations);
    if (adjust) adjust(settings);
    Restart();
}

void Harness::Restart() {
    // The old runtime has to be gone first: assignment alone would construct the new one while the
    // old still lived.
    runtime.reset();
    runtime = std::make_unique<Runtime>(settings);
}

void Harness::WriteAsset(std::string_view path, std::string_view content) const {
    folder.Write(std::filesystem::path("assets") / path, content);
}

void Harness::Load(std::string sceneName) {
    Scenes::Load(std::move(sceneName));
    Step();
}

void Harness::LoadObjects(std::string_view objectsJson) {
    WriteAsset("scenes/Test.json", fmt::format(R"({{"objects": {}}})", objectsJson));
    Load("Test");
}

void Harness::Step(float seconds) {
    runtime->RunFrame(seconds);
    runtime->WaitForWorkers();
}

void Harness::RunFor(float seconds) {
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) Step();
}

bool Harness::RunUntil(const std::function<bool()>& isDone, float limitSeconds) {
    // The condition is asked before each frame and once more after the last, so one that already
    // holds runs no frame.
    for (int frames = RoundToInt(limitSeconds / FrameSeconds); !isDone(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void Harness::Hold(Control control, float value) {
    Input::Current().Report(control, value);
}

void Harness::Press(Control control) {
    Hold(control);
    Step();
    Release(control);
}

SceneObject& Harness::Object(std::string_view path) const {
    return ObjectPath::Resolve(World::Top(), path);
}

}  // namespace Testing
