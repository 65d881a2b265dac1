#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/files/json.h"
#include "engine/scene/types/shape.h"

namespace Engine {
struct WiredCall;
}

namespace Editor {

/// The opposite of Engine::FieldReader: gives described values as a file would have them.
class FieldWriter {
public:
    /// References are written as seen from `from`; null is for a data asset, which has none.
    explicit FieldWriter(const Engine::SceneObject* from) : from_(from) {}

    Engine::Json Write(const Engine::Shape& shape, void* value) const;
    Engine::Json WriteFields(const Engine::TypeInfo& type, void* instance) const;

    template <class T>
    Engine::Json Write(T value) const {
        return Write(Engine::ShapeOf<T>, &value);
    }

    /// The shortest reference that leads to it.
    std::string PathTo(const Engine::SceneObject& object) const;
    std::string PathTo(const Engine::Component& component) const;

private:
    Engine::Json WriteCalls(const std::vector<Engine::WiredCall>& calls) const;
    Engine::Json WriteList(const Engine::Shape& shape, void* list) const;

    const Engine::SceneObject* from_;
};

/// With no more digits than it takes to read back as the same float.
Engine::Json NumberJson(float number);

}  // namespace Editor
