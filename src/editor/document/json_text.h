#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/files/json.h"

namespace Editor {

/// The way from a document's top to one value, by keys and list indices.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

JsonPath operator/(JsonPath path, JsonPath::value_type step);

/// On one line, with a blank after each comma and colon.
std::string JsonText(const Engine::Json& value);

/// `document`, which is well-formed, with that one value set and every other character as it was.
/// Keys that are missing on the way are added.
std::string WithValue(std::string document, const JsonPath& path, const Engine::Json& value);

}  // namespace Editor
