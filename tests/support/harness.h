#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/runtime.h"
#include "engine/core/log.h"
#include "engine/input/control.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace Testing {

/// The real engine without devices, stepped by hand, with the shipped assets and a data folder of its own.
class Harness {
public:
    /// One physics step a frame.
    static constexpr float FrameSeconds = Engine::Time::PhysicsStep;

    /// `adjust` may change the settings before the engine starts.
    explicit Harness(std::vector<Engine::Registration> registrations = {},
                     const std::function<void(Engine::RuntimeSettings&)>& adjust = {});

    /// Quits, and starts again with `settings`: the data folder is kept.
    void Restart();

    /// Adds a file to the assets, or covers a shipped one.
    void WriteAsset(std::string_view path, std::string_view content) const;

    /// Loads a scene and runs its first frame.
    void Load(std::string sceneName);

    /// The same for a scene "Test" whose list of objects is `objectsJson`.
    void LoadObjects(std::string_view objectsJson);

    /// Runs one frame, and lets background work catch up.
    void Step(float seconds = FrameSeconds);

    /// In real time.
    void RunFor(float seconds);

    /// False if `isDone` has not come true within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float limitSeconds = 30.0f);

    void Hold(Engine::Control control, float value = 1.0f);
    void Release(Engine::Control control) { Hold(control, 0.0f); }

    /// Holds it for one frame.
    void Press(Engine::Control control);

    /// By a path as scene files write it, active or not. Throws when there is none.
    Engine::SceneObject& Object(std::string_view path) const;

    template <class T>
    T& Get(std::string_view path) const {
        return *Object(path).Get<T>();
    }

    /// The first in the scene, active or not. Throws when there is none.
    template <class T>
    T& Find() const {
        return *Engine::World::Find<T>(Engine::Search::IncludeInactive);
    }

    std::vector<std::string> Errors() const { return log.Texts(Engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return log.Texts(Engine::LogLevel::Warning); }

    Engine::LogRecorder log;
    TempFolder folder;
    Engine::RuntimeSettings settings;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Testing
