#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/document/drafts.h"
#include "editor/document/scene_map.h"
#include "engine/app/runtime.h"

namespace Editor {

/// One open scene, edited or played. An edit made while editing goes into the drafts; one made while
/// playing is gone when the game stops. What is refused throws a ContentError.
class Workspace {
public:
    explicit Workspace(Engine::RuntimeSettings settings);

    /// Stops the game, if it is running.
    void Open(const std::string& sceneName);
    const std::string& SceneName() const { return sceneName_; }

    bool IsPlaying() const { return settings_.mode == Engine::WorldMode::Playing; }
    void Play();
    void Stop();

    Engine::Runtime& GetRuntime() { return *runtime_; }
    Drafts& GetDrafts() { return drafts_; }

    void SetField(Engine::SceneObject& object, const std::string& field, const Engine::Json& value);
    void SetField(Engine::Component& component, const std::string& field, const Engine::Json& value);
    void SetEnabled(Engine::Component& component, bool enabled);
    void AddComponent(Engine::SceneObject& object, const Engine::TypeInfo& type);
    void RunCommand(Engine::Component& component, const Engine::Action& command);

private:
    void Start(Engine::WorldMode mode);

    /// Makes `edit`, and drafts what it has changed on those objects.
    void Record(std::span<const MappedObject> objects, const std::function<void()>& edit);
    /// Empty while playing.
    std::span<const MappedObject> PlaceOf(const Engine::SceneObject& object) const;
    void Draft(const Engine::Component& component, const JsonPath& inside, const Engine::Json& value);

    Drafts drafts_;
    Engine::RuntimeSettings settings_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::string sceneName_;
    std::vector<MappedObject> objects_;
};

Engine::Json FieldsOf(Engine::Component& component);
Engine::Json FieldsOf(const Engine::SceneObject& object);

}  // namespace Editor
