/*
 * Parses JSON text and converts single values under strict checks. ReadJsonFile() locates and
 * reads a file and passes its text to ParseJson(). The Expect functions hand back the reference
 * they were given, so a check can stand inside a larger expression, and a value of the wrong kind
 * ends in Refuse().
 */
#include "engine/scene/files/json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/scene/assets/asset_folders.h"
#include "engine/scene/files/content_error.h"

namespace Engine {
namespace {

/// Reading is recursive, so the nesting must not be the file's to choose.
constexpr int DeepestNesting = 100;

// Lists and objects are named by type only, as dumping them could swell the message.
[[noreturn]] void Refuse(std::string_view expected, const Json& found) {
    throw ContentError("expected {}, not {}", expected,
                       found.is_structured() ? found.type_name() : found.dump());
}

}  // namespace

std::shared_ptr<const Json> ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > DeepestNesting) throw ContentError("nested more than {} deep", DeepestNesting);
        return true;
    };
    try {
        return std::make_shared<const Json>(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages open with an identifier in square brackets, which is cut off
        // here.
        throw ContentError("{}", message.substr(message.find("] ") + 2));
    }
}

std::shared_ptr<const Json> ReadJsonFile(const AssetFolders& folders, std::string_view path) {
    const std::filesystem::path file = folders.Locate(path);
    try {
        return ParseJson(ReadFile(file));
    } catch (const std::runtime_error& error) {
        // ContentError is a runtime_error too, so parsing faults gain the path as well as reading
        // faults.
        throw ContentError("{}: {}", path, error.what());
    }
}

const Json& ExpectObject(const Json& json) {
    if (!json.is_object()) Refuse("names and values in braces", json);
    return json;
}

const Json& ExpectList(const Json& json) {
    if (!json.is_array()) Refuse("a list", json);
    return json;
}

bool AsBool(const Json& json) {
    if (!json.is_boolean()) Refuse("true or false", json);
    return json.get<bool>();
}

int AsInt(const Json& json) {
    using Limits = std::numeric_limits<int>;
    // Compared as double before the conversion, so 3000000000 is refused rather than wrapped. 3.0
    // is refused too, as it is not stored as an integer.
    const bool fits = json.is_number_integer() && json.get<double>() >= Limits::min() &&
                      json.get<double>() <= Limits::max();
    if (!fits) Refuse("a whole number", json);
    return json.get<int>();
}

float AsFloat(const Json& json) {
    // Whole numbers pass too, but 1e39 is beyond a float and is refused.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max())
        Refuse("a number", json);
    return json.get<float>();
}

const std::string& AsText(const Json& json) {
    if (!json.is_string()) Refuse("a text", json);
    return json.get_ref<const std::string&>();
}

}  // namespace Engine
