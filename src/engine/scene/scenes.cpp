/*
 * Turns requests for a scene into a swap of the world's objects. Load notes a name and
 * LoadInBackground queues a SceneLoad; CarryOutLoads then waits for the noted one, gives each
 * queued one a turn, and hands them to Advance, which makes the swap. Names and indices are worked
 * out from the folder listing at each call, so an index can shift when files come or go.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/scene/assets/assets.h"
#include "engine/scene/world.h"

namespace Engine {

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::Folders().List("scenes")) {
        std::string name = std::filesystem::path(file).stem();
        // Keeps a file if FileOf leads back to it: scenes/cave.json stays, while
        // scenes/old/cave.json and scenes/cave.txt drop out.
        if (file == FileOf(name)) names.push_back(std::move(name));
    }
    return names;
}

bool Scenes::CanLoad(std::string_view name) {
    return Assets::Folders().Contains(FileOf(name));
}

std::string Scenes::FileOf(std::string_view name) {
    return fmt::format("scenes/{}.json", name);
}

// Also -1 when the active scene's file is no longer listed.
int Scenes::ActiveIndex() {
    const std::vector<std::string> names = Names();
    const auto active = std::ranges::find(names, ActiveName());
    return active == names.end() ? -1 : static_cast<int>(active - names.begin());
}

// An index out of range gives a name that no file has, and so fails as any missing scene does.
std::string Scenes::NameAt(int index) {
    const std::vector<std::string> names = Names();
    if (index < 0 || index >= std::ssize(names)) return fmt::format("<index {}>", index);
    return names[static_cast<std::size_t>(index)];
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
    return Current().background_.emplace_back(std::make_shared<SceneLoad>(std::move(name)));
}

void Scenes::CarryOutLoads() {
    if (requested_) {
        SceneLoad load(*std::exchange(requested_, std::nullopt));
        load.WaitUntilRead();
        Advance(load);
    }
    // By index: the scene that comes in may start a load of its own.
    for (std::size_t i = 0, count = background_.size(); i < count; ++i) Advance(*background_[i]);
    std::erase_if(background_, [](const auto& load) { return load->IsDone(); });
}

void Scenes::WaitForWorkers() const {
    for (const auto& load : background_) load->WaitUntilRead();
}

void Scenes::Advance(SceneLoad& load) {
    load.BuildIfRead();
    // A load that is not Ready, or is held back by allowActivation, leaves the old scene
    // untouched.
    if (load.state_ != SceneLoad::State::Ready || !load.allowActivation) return;

    // The name changes between these steps, so callbacks of the old objects still see the old name
    // and those of the new objects see the new one.
    World::Current().Unload();
    activeName_ = load.sceneName_;
    World::Current().Receive(*load.objects_);
    load.objects_.reset();
    load.state_ = SceneLoad::State::Active;
    Assets::Current().DropUnused();
    onLoaded_.Raise();
}

}  // namespace Engine
