#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "editor/document/json_text.h"
#include "engine/scene/types/type_info.h"

namespace Editor {

/// One value to be written into a file.
struct Change {
    JsonPath path;
    Engine::Json value;
};

/// Adds, below `at`, the fields that differ between two results of FieldWriter::WriteFields. A record
/// changes field by field; anything else changes as a whole, as it does when a file overrides it.
void AddChanges(const Engine::TypeInfo& type, const Engine::Json& before, const Engine::Json& after,
                const JsonPath& at, std::vector<Change>& changes);

}  // namespace Editor
