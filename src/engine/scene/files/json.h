#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct AssetFolders;

using Json = nlohmann::ordered_json;

// All of these throw a ContentError for anything but what they name.

std::shared_ptr<const Json> ParseJson(std::string_view text);
std::shared_ptr<const Json> ReadJsonFile(const AssetFolders& folders, std::string_view path);

const Json& ExpectObject(const Json& json);
const Json& ExpectList(const Json& json);
bool AsBool(const Json& json);
int AsInt(const Json& json);
float AsFloat(const Json& json);
const std::string& AsText(const Json& json);

}  // namespace Engine
