#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/files/blueprint.h"

namespace Engine {

class Component;
class SceneObject;

/// Turns blueprints into objects outside the world. No component is called, so a fault half-way
/// leaves nothing behind.
class SceneBuilder {
public:
    /// A holder whose children are the objects, linked and ready. Throws a ContentError.
    static std::unique_ptr<SceneObject> Build(std::span<const Blueprint> roots);

private:
    /// Fields wait until every object and component exists, since they may name any of them.
    struct PendingFields {
        Component* component;
        const Json* json;
        const std::string* file;
    };

    void AddObject(const Blueprint& blueprint, SceneObject& parent);
    void ReadProperty(const std::string& key, const Json& value, const std::string& file,
                      SceneObject& object);
    static Component& ComponentFor(const std::string& key, SceneObject& object);
    static void ReadFields(const PendingFields& pending);

    std::vector<PendingFields> pending_;
};

}  // namespace Engine
