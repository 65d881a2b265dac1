/*
 * Turns the player's record into JSON text and back, from one description of the format.
 * ForEachField names the fields of each record type; Write and Reader both walk it, so a field
 * added there is written and read alike. Reading is lenient: a bad value throws a Refusal, which
 * is caught at its own field and noted, while the others are still read. Only malformed JSON or a
 * document that is not an object fails as a whole.
 */
#include "game/player/save/save_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Input = nlohmann::json;
using Output = nlohmann::ordered_json;

// Accepts the const record that is written as well as the mutable one that is read, so one field
// list serves both.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

/// What a value may be besides what its type holds. The writer ignores it.
enum class Range { Any, NotNegative, AboveZero, Unlockable, NotLater };

// The format, for reading and writing alike. Players' stored documents depend on these keys.

void ForEachField(Is<SettingsData> auto& settings, auto visit) {
    visit("musicVolume", settings.musicVolume);
    visit("soundsVolume", settings.soundsVolume);
    visit("graphicsQuality", settings.graphicsQuality);
}

// A best or a count below zero could never be beaten or counted on from, and no race is run in no time.
void ForEachField(Is<LevelRecord> auto& record, auto visit) {
    visit("levelNumber", record.levelNumber);
    // The unset best, the largest float, is finite and above zero, so it is stored and read back
    // like any other time.
    visit("bestTime", record.bestTime, Range::AboveZero);
    visit("bestRespawns", record.bestRespawns, Range::NotNegative);
    visit("lastTime", record.lastTime);
    visit("lastRespawns", record.lastRespawns, Range::NotNegative);
    visit("completionCount", record.completionCount, Range::NotNegative);
    visit("lastPlayedTimestamp", record.lastPlayedTimestamp, Range::NotLater);
}

// The order of the visits is the order of the keys in the written text, because the output type
// keeps insertion order. The reader looks keys up by name, so it takes them in any order.
void ForEachField(Is<GameSaveData> auto& data, auto visit) {
    visit("version", data.version);
    // Below the first level, none could be started; beyond the catalogue, none could be unlocked.
    visit("highestUnlockedLevel", data.highestUnlockedLevel, Range::Unlockable);
    visit("levelRecords", data.levelRecords);
    visit("settings", data.settings);
    visit("musicVolume", data.musicVolume);
    visit("sfxVolume", data.sfxVolume);
    visit("tutorialCompleted", data.tutorialCompleted);
    visit("totalRacesCompleted", data.totalRacesCompleted, Range::NotNegative);
    visit("totalPlayTime", data.totalPlayTime);
}

/// A value that cannot be taken. Its field keeps its default.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

// While fields are being read, Fields catches what this throws. In writing, and in the check of
// the whole document, it reaches the caller.
void Require(bool isSound, std::string_view key, std::string_view problem) {
    if (!isSound) throw Refusal(fmt::format("'{}' {}", key, problem));
}

/// The number with the fewest digits that reads back as `value`: 0.7, not 0.699999988079071.
double Shortest(float value, std::string_view key) {
    // JSON has no infinity or NaN. The library would write null, which the reader then refuses as
    // not a number.
    Require(std::isfinite(value), key, "is not a finite number");
    const std::string digits = fmt::to_string(value);
    double shortest = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
    // The digits were parsed as a double, so they are used only if narrowing gives the same float
    // again; otherwise the exact widened value is written.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

template <class T>
Output Write(const T& value, std::string_view key) {
    // The order of the branches matters: a float is also a scalar, and a string is also a range,
    // so each is picked out before the broader test.
    if constexpr (std::same_as<T, float>) {
        return Shortest(value, key);
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        // An enum such as the graphics quality passes here too, and is stored as its number.
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Output list = Output::array();
        for (const auto& element : value) list.push_back(Write(element, key));
        return list;
    } else {
        Output object = Output::object();
        // The trailing pack swallows the range that some visits pass, so a value out of range is
        // still written.
        ForEachField(
            value, [&](const char* name, const auto& field, auto...) { object[name] = Write(field, name); });
        return object;
    }
}

/// Reads one document, and notes what it could not take.
class Reader {
public:
    // Both references are kept, so the list and the limits must outlive the reader.
    Reader(std::vector<std::string>& refusals, const SaveLimits& limits)
        : refusals_(refusals), limits_(limits) {}

    template <class Record>
    void Fields(const Input& json, const std::string& path, Record& record) {
        ForEachField(record, [&](const char* name, auto& field, Range range = Range::Any) {
            const auto found = json.find(name);
            // A missing key is no refusal: the field keeps the value it was constructed with, and
            // the document still counts as whole.
            if (found == json.end()) return;
            // With the path "levelRecords[1]" and the name "bestTime", the key is
            // "levelRecords[1].bestTime"; at the top level it is the bare name.
            const std::string key = path.empty() ? name : fmt::format("{}.{}", path, name);
            try {
                // The simple overloads assign only after their checks have passed, which is why a
                // refused field keeps its default.
                Read(*found, key, field, range);
            } catch (const Refusal& refusal) {
                refusals_.emplace_back(refusal.what());
            }
        });
    }

private:
    static void Read(const Input& json, std::string_view key, bool& value, Range) {
        Require(json.is_boolean(), key, "is not true or false");
        value = json.get<bool>();
    }

    static void Read(const Input& json, std::string_view key, std::string& value, Range) {
        Require(json.is_string(), key, "is not a text");
        value = json.get<std::string>();
    }

    static void Read(const Input& json, std::string_view key, float& value, Range range) {
        Require(json.is_number(), key, "is not a number");
        const auto number = static_cast<float>(json.get<double>());
        // A bestTime of 0 is refused, while a lastTime of 0, visited without a range, is taken.
        const bool isInRange = range == Range::AboveZero     ? number > 0.0f
                               : range == Range::NotNegative ? number >= 0.0f
                                                             : true;
        Require(std::isfinite(number) && isInRange, key, "is out of range");
        value = number;
    }

    template <std::signed_integral T>
    void Read(const Input& json, std::string_view key, T& value, Range range) const {
        // A number written with a fraction, even 3.0, is parsed as floating point and refused
        // here.
        Require(json.is_number_integer(), key, "is not a whole number");
        // The parser holds non-negative integers as unsigned, so each kind is fetched in its own
        // type before the comparison. 3000000000 is thus refused for an int instead of wrapping to
        // a negative.
        const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                    : std::in_range<T>(json.get<std::int64_t>());
        Require(fits, key, "is out of range");
        const std::int64_t number = json.get<T>();
        const std::int64_t lowest = range == Range::Unlockable    ? 1
                                    : range == Range::NotNegative ? 0
                                                                  : std::numeric_limits<std::int64_t>::min();
        // With a highest level of 11, an unlocked level of 12 is refused and the field keeps 1.
        // Timestamps are bounded only from above.
        const std::int64_t highest = range == Range::Unlockable ? limits_.highestLevel
                                     : range == Range::NotLater ? limits_.latestTime
                                                                : std::numeric_limits<std::int64_t>::max();
        Require(number >= lowest && number <= highest, key, "is out of range");
        value = json.get<T>();
    }

    /// Any level is taken: the settings store one unchecked, and that must not cost the whole record.
    void Read(const Input& json, std::string_view key, GraphicsQuality& value, Range range) const {
        // The number goes through the integer overload, so a text, a fraction or a number too
        // large for an int is still refused.
        int level = 0;
        Read(json, key, level, range);
        value = static_cast<GraphicsQuality>(level);
    }

    void Read(const Input& json, const std::string& key, SettingsData& settings, Range) {
        // Null leaves the default settings without a refusal.
        if (json.is_null()) return;
        Require(json.is_object(), key, "is not an object");
        Fields(json, key, settings);
    }

    void Read(const Input& json, const std::string& key, std::vector<LevelRecord>& records, Range) {
        Require(json.is_array(), key, "is not a list");
        for (std::size_t index = 0; index < json.size(); ++index) {
            const std::string element = fmt::format("{}[{}]", key, index);
            if (json[index].is_object()) {
                // The record is appended first and filled in place. If its levelNumber is refused,
                // it stays in the list as level 0.
                Fields(json[index], element, records.emplace_back());
                // Checking after each element means that only the newest record can be a repeat.
                KeepFirstOfALevel(records, element);
            } else {
                refusals_.push_back(fmt::format("'{}' is not an object", element));
            }
        }
    }

    /// Only the first record of a level is ever read or updated, so a later one gives it its bests and
    /// goes.
    void KeepFirstOfALevel(std::vector<LevelRecord>& records, const std::string& key) {
        // Merges the newest record into an earlier one of the same level. Bests of 80.0 and 3
        // followed by 75.5 and 5 leave 75.5 and 3; the later record's last results and count are
        // dropped.
        const LevelRecord& last = records.back();
        const auto first = std::ranges::find(records, last.levelNumber, &LevelRecord::levelNumber);
        // The search finds at least the newest record itself, and finding that one means the level
        // is new.
        if (&*first == &last) return;
        first->bestTime = std::min(first->bestTime, last.bestTime);
        first->bestRespawns = std::min(first->bestRespawns, last.bestRespawns);
        // Noted before the removal, since `last` refers into the list. The note also makes the
        // document count as not whole, although the bests were kept.
        refusals_.push_back(fmt::format("'{}' repeats level {}", key, last.levelNumber));
        records.pop_back();
    }

    std::vector<std::string>& refusals_;
    const SaveLimits& limits_;
};

}  // namespace

std::string WriteSaveDocument(const GameSaveData& data) {
    return Write(data, "document").dump(4);
}

SaveDocumentReading ReadSaveDocument(std::string_view text, const SaveLimits& limits) {
    // Parse errors are not Refusals and are not caught here, so the caller must handle them.
    const Input json = Input::parse(text);
    Require(json.is_object(), "document", "is not an object");
    SaveDocumentReading reading;
    Reader(reading.refusals, limits).Fields(json, "", reading.data);
    return reading;
}

// Folds both kinds of failure into false: noted refusals, and exceptions from text of which
// nothing can be taken.
bool IsWholeSaveDocument(std::string_view text, const SaveLimits& limits) {
    try {
        return ReadSaveDocument(text, limits).IsWhole();
    } catch (const std::exception&) {
        return false;
    }
}
