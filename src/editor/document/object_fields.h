#pragma once

#include "engine/scene/component.h"

namespace Editor {

/// What a file says of an object itself, described so that it is shown and saved like a component's fields.
struct ObjectFields {
    static void Describe(Engine::Type<ObjectFields>& type);
    static ObjectFields Of(const Engine::SceneObject& object);

    void ApplyTo(Engine::SceneObject& object) const;

    bool active = true;
    std::string tag;
    Engine::Layer layer = Engine::Layer::Default;
    Engine::Vec3 position;
    Engine::Vec3 rotation;
    Engine::Vec3 scale{1.0f};
};

}  // namespace Editor
