#pragma once

#include <string_view>

#include "engine/scene/files/json.h"
#include "engine/scene/types/shape.h"

namespace Engine {

struct WiredCall;

/// Sets described fields from JSON, and throws a ContentError for whatever does not suit them.
/// docs/scene-files.md shows how each kind of value is written.
class FieldReader {
public:
    /// References are resolved from `from`; with null there can be none, as in a data asset.
    explicit FieldReader(const SceneObject* from) : from_(from) {}

    /// Fields that `json` does not name stay as they are. `ownKey` is one that the caller has read.
    void ReadFields(const Json& json, const TypeInfo& type, void* instance,
                    std::string_view ownKey = {}) const;

    void Read(const Json& json, const Shape& shape, void* value) const;

    template <class T>
    T Read(const Json& json) const {
        T value{};
        Read(json, ShapeOf<T>, &value);
        return value;
    }

private:
    SceneObject& FindObject(std::string_view path) const;
    void ReadComponent(const Json& json, const Shape& shape, void* value) const;
    void ReadList(const Json& json, const Shape& shape, void* list) const;
    std::vector<WiredCall> ReadCalls(const Json& json) const;

    const SceneObject* from_;
};

}  // namespace Engine
