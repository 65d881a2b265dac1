#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/types/action.h"

namespace Engine {

class Asset;
struct Shape;
struct TypeInfo;

/// Types name each other lazily, since they may do so in a circle.
using TypeGetter = const TypeInfo& (*)();

/// One stored member. The chaining functions are for Describe.
struct FieldInfo {
    struct Limits {
        float min;
        float max;
    };

    std::string name;
    const Shape* shape = nullptr;
    std::function<void*(void* instance)> locate;
    std::string heading;  ///< Shown above this field; usually empty.
    std::string tooltip;
    std::optional<Limits> range;  ///< What the editor accepts. Files and code are not held to it.
    int lines = 1;
    bool isHidden = false;
    bool isReadOnly = false;
    bool isRequired = false;

    FieldInfo& Tooltip(std::string text);
    FieldInfo& Range(float min, float max);
    /// Text that the editor gives this many lines.
    FieldInfo& Lines(int count);
    FieldInfo& Hidden();
    FieldInfo& ReadOnly();
    /// A component whose reference, asset, curve or list is empty here is switched off with an error.
    FieldInfo& Required();
};

/// All that the engine knows of a component, an asset or a record within one.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::string menuPath;  ///< In the editor's add-component menu or asset menu.

    // Components
    std::vector<Action> commands;  ///< Named by their text in the component's menu.
    std::vector<Action> actions;
    std::vector<TypeGetter> companions;
    bool runsInEditor = false;
    Component* (*newComponent)() = nullptr;  ///< The caller owns the result.
    bool (*isInstance)(const Component&) = nullptr;

    // Assets
    std::string defaultFileName;
    std::shared_ptr<Asset> (*newAsset)() = nullptr;
    std::shared_ptr<Asset> (*decodeAsset)(const std::filesystem::path&) = nullptr;
    bool (*isAsset)(const Asset&) = nullptr;

    /// Null when there is none.
    const FieldInfo* FindField(std::string_view fieldName) const;
};

}  // namespace Engine
