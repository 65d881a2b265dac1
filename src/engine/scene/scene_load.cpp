/*
 * Loads a scene in two stages: a worker reads the files into blueprints, then BuildIfRead turns
 * them into objects on the thread that calls it. `state_` changes only in that second stage here,
 * and the worker shares nothing with it but the progress and the future.
 */
#include "engine/scene/scene_load.h"

#include <atomic>
#include <future>

#include "engine/core/log.h"
#include "engine/scene/assets/assets.h"
#include "engine/scene/files/blueprint.h"
#include "engine/scene/files/scene_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace Engine {

struct SceneLoad::Reading {
    std::atomic<float> share = 0.0f;
    std::future<std::vector<Blueprint>>
        roots;  ///< Last, so that it waits for the worker before `share` goes.
};

SceneLoad::SceneLoad(std::string sceneName)
    : sceneName_(std::move(sceneName)), reading_(std::make_unique<Reading>()) {
    // Folders and path are copied before the worker starts. `share` points into the separately
    // allocated Reading.
    const auto read = [folders = Assets::Folders(), path = Scenes::FileOf(sceneName_),
                       share = &reading_->share] {
        return ReadSceneFile(folders, path, [share](float done) { *share = done; });
    };
    reading_->roots = std::async(std::launch::async, read);
}

SceneLoad::~SceneLoad() = default;

float SceneLoad::Progress() const {
    constexpr float ReadProgress = 0.8f;  // Building the objects is the rest of the way to ready.
    // Half read shows as 0.4.
    if (state_ == State::Reading) return reading_->share * ReadProgress;
    return state_ == State::Ready ? ReadyProgress : 1.0f;
}

void SceneLoad::WaitUntilRead() const {
    if (state_ == State::Reading) reading_->roots.wait();
}

void SceneLoad::BuildIfRead() {
    if (state_ != State::Reading) return;
    // A zero wait only polls, so the caller is not held up.
    if (reading_->roots.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        // get() rethrows what the worker threw, so read and build errors both end in the catch
        // below.
        objects_ = SceneBuilder::Build(reading_->roots.get());
        state_ = State::Ready;
    } catch (const std::exception& error) {
        Log::Error("Cannot load scene '{}': {}", sceneName_, error.what());
        state_ = State::Failed;
    }
}

}  // namespace Engine
