#include "game/player/save/save_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Input = nlohmann::json;
using Output = nlohmann::ordered_json;

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The format, for reading and writing alike. Players' stored documents depend on these keys.

void ForEachField(Is<SettingsData> auto& settings, auto visit) {
    visit("musicVolume", settings.musicVolume);
    visit("soundsVolume", settings.soundsVolume);
    visit("graphicsQuality", settings.graphicsQuality);
}

void ForEachField(Is<LevelRecord> auto& record, auto visit) {
    visit("levelNumber", record.levelNumber);
    visit("bestTime", record.bestTime);
    visit("bestRespawns", record.bestRespawns);
    visit("lastTime", record.lastTime);
    visit("lastRespawns", record.lastRespawns);
    visit("completionCount", record.completionCount);
    visit("lastPlayedTimestamp", record.lastPlayedTimestamp);
}

void ForEachField(Is<GameSaveData> auto& data, auto visit) {
    visit("version", data.version);
    visit("highestUnlockedLevel", data.highestUnlockedLevel);
    visit("levelRecords", data.levelRecords);
    visit("settings", data.settings);
    visit("musicVolume", data.musicVolume);
    visit("sfxVolume", data.sfxVolume);
    visit("tutorialCompleted", data.tutorialCompleted);
    visit("totalRacesCompleted", data.totalRacesCompleted);
    visit("totalPlayTime", data.totalPlayTime);
}

void Require(bool isSound, std::string_view key, std::string_view problem) {
    if (!isSound) throw std::runtime_error(fmt::format("'{}' {}", key, problem));
}

/// The number with the fewest digits that reads back as `value`: 0.7, not 0.699999988079071.
double Shortest(float value, std::string_view key) {
    Require(std::isfinite(value), key, "is not a finite number");
    const std::string digits = fmt::to_string(value);
    double shortest = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

template <class T>
Output Write(const T& value, std::string_view key) {
    if constexpr (std::same_as<T, float>) {
        return Shortest(value, key);
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Output list = Output::array();
        for (const auto& element : value) list.push_back(Write(element, key));
        return list;
    } else {
        Output object = Output::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = Write(field, name); });
        return object;
    }
}

void Read(const Input& json, std::string_view key, bool& value) {
    Require(json.is_boolean(), key, "is not true or false");
    value = json.get<bool>();
}

void Read(const Input& json, std::string_view key, std::string& value) {
    Require(json.is_string(), key, "is not a text");
    value = json.get<std::string>();
}

void Read(const Input& json, std::string_view key, float& value) {
    Require(json.is_number(), key, "is not a number");
    value = static_cast<float>(json.get<double>());
    Require(std::isfinite(value), key, "is out of range");
}

template <std::signed_integral T>
void Read(const Input& json, std::string_view key, T& value) {
    Require(json.is_number_integer(), key, "is not a whole number");
    const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                : std::in_range<T>(json.get<std::int64_t>());
    Require(fits, key, "is out of range");
    value = json.get<T>();
}

/// Any level is taken: the settings store one unchecked, and that must not cost the whole record.
void Read(const Input& json, std::string_view key, GraphicsQuality& value) {
    int level = 0;
    Read(json, key, level);
    value = static_cast<GraphicsQuality>(level);
}

void Read(const Input& json, std::string_view key, std::vector<LevelRecord>& records);

template <class Record>
requires std::is_class_v<Record>
void Read(const Input& json, std::string_view key, Record& record) {
    if (std::same_as<Record, SettingsData> && json.is_null()) return;
    Require(json.is_object(), key, "is not an object");
    ForEachField(record, [&](const char* name, auto& field) {
        if (const auto found = json.find(name); found != json.end()) Read(*found, name, field);
    });
}

void Read(const Input& json, std::string_view key, std::vector<LevelRecord>& records) {
    Require(json.is_array(), key, "is not a list");
    for (const Input& element : json) Read(element, key, records.emplace_back());
}

}  // namespace

std::string WriteSaveDocument(const GameSaveData& data) {
    return Write(data, "document").dump(4);
}

GameSaveData ReadSaveDocument(std::string_view text) {
    GameSaveData data;
    Read(Input::parse(text), "document", data);
    return data;
}
