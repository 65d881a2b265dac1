/*
 * Pins down how a save record becomes JSON text and how it is read back: layout, exact floats,
 * defaults, ranges and repeated levels. A reading carries the data together with a list of
 * refusals. A wrong value inside an object costs only itself and is named there, while text that
 * is no JSON object throws. Most checks therefore look at both the refusals and the data that
 * survived.
 */
#include "game/player/save/save_document.h"

#include <bit>
#include <random>

#include <nlohmann/json.hpp>

#include "support/matchers.h"

namespace {

TEST(SaveDocument, HasTheExactKeysInOrder) {
    GameSaveData data;
    // A level without a result holds the largest float and the largest int as its bests, so that a
    // real result can only improve on them. Both are written out in full.
    data.GetOrCreateLevelRecord(3);
    EXPECT_EQ(WriteSaveDocument(data), R"({
    "version": "1.0",
    "highestUnlockedLevel": 1,
    "levelRecords": [
        {
            "levelNumber": 3,
            "bestTime": 3.4028235e+38,
            "bestRespawns": 2147483647,
            "lastTime": 0.0,
            "lastRespawns": 0,
            "completionCount": 0,
            "lastPlayedTimestamp": 0
        }
    ],
    "settings": {
        "musicVolume": 0.7,
        "soundsVolume": 0.8,
        "graphicsQuality": 1
    },
    "musicVolume": 1.0,
    "sfxVolume": 1.0,
    "tutorialCompleted": false,
    "totalRacesCompleted": 0,
    "totalPlayTime": 0.0
})");
}

TEST(SaveDocument, ReadsBackEveryFieldAndFloat) {
    // Each value differs from its default, so a field forgotten in writing or reading breaks the
    // comparison. The volume of 1.5 and the quality of 7 also show that settings come back as they
    // were, without being clamped.
    GameSaveData data{"0.9", 4, {}, {0.1f, 1.5f, GraphicsQuality{7}}, 0.2f, 0.3f, true, 9, 12.5f};
    // The shortest digits of 7.038531e-26 give its neighbour when they are read through a double.
    std::vector<float> times{LevelRecord::NoBestTime, 1e-45f, 7.038531e-26f};
    // The fixed seed gives the same floats on every run.
    std::mt19937 random(1);
    while (times.size() < 500) {
        // Random bits reach all magnitudes and both signs, where random numbers from a range would
        // favour a few exponents. Infinity and NaN are left out, as JSON has no number for them.
        const auto time = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(time)) times.push_back(time);
    }
    for (const float time : times) {
        // Numbers the records 0, 1, 2 and so on, because records of a repeated level would be
        // merged on reading.
        LevelRecord& record = data.levelRecords.emplace_back(static_cast<int>(data.levelRecords.size()));
        // Uses the last time, since a best time of zero or below is refused.
        record.lastTime = time;
        // The largest 64-bit value would be rounded if it passed through a double.
        record.lastPlayedTimestamp = std::numeric_limits<std::int64_t>::max();
    }
    EXPECT_TRUE(ReadSaveDocument(WriteSaveDocument(data)).data == data);

    // Infinity cannot be written as a JSON number, so writing throws instead of storing something
    // that reads back differently.
    data.totalPlayTime = std::numeric_limits<float>::infinity();
    EXPECT_ANY_THROW(WriteSaveDocument(data));
}

TEST(SaveDocument, TakesDefaultsForMissingKeysAndIgnoresUnknownOnes) {
    // A null counts as missing and not as a wrong value. The unknown key is skipped even though
    // its number is too large for a float.
    const SaveDocumentReading reading =
        ReadSaveDocument(R"({"levelRecords": [{"levelNumber": 2}], "settings": null, "hat": [1e300]})");
    EXPECT_TRUE(reading.data == GameSaveData{.levelRecords = {LevelRecord(2)}});
    EXPECT_TRUE(reading.IsWhole());
}

TEST(SaveDocument, RefusesOnlyTextThatIsNoObject) {
    // The last text begins with a valid object, but the stray x after it spoils the whole.
    for (const char* text : {"{", "null", "[]", "", R"({"version": "1.0"} x)"})
        EXPECT_ANY_THROW(ReadSaveDocument(text)) << text;
}

// Each bad value sits in a document whose other values are all set apart from their defaults.
TEST(SaveDocument, AWrongValueTakesItsDefaultNamingItsKeyAndTheRestStands) {
    GameSaveData good{
        "0.9", 4,    {LevelRecord(1), LevelRecord(2)}, {0.1f, 0.2f, GraphicsQuality::High}, 0.3f, 0.4f, true,
        9,     12.5f};
    for (LevelRecord& record : good.levelRecords) {
        record.bestTime = 40.0f + static_cast<float>(record.levelNumber);
        // Takes the level number, so the two records differ from each other as well as from the
        // defaults.
        record.bestRespawns = record.lastRespawns = record.completionCount = record.levelNumber;
        record.lastTime = 50.0f;
        record.lastPlayedTimestamp = 1'800'000'000;
    }
    // Kept as parsed JSON, so that a case can replace a single value by its path.
    const nlohmann::json document = nlohmann::json::parse(WriteSaveDocument(good));
    const nlohmann::json fresh = nlohmann::json::parse(WriteSaveDocument({}));
    // Two default records, so that a path into the second one has a default to look up.
    const nlohmann::json freshLevels = nlohmann::json::parse(WriteSaveDocument({.levelRecords = {{}, {}}}));

    // Path, bad value and the one refusal expected. Several values lie just past an edge:
    // 2147483648 is one more than an int holds, and 9223372036854775808 one more than a signed
    // 64-bit integer. Others fit their type but not their meaning, such as -1 races. Paths use the
    // second record, so the message has to carry the right index.
    const std::tuple<const char*, nlohmann::json, const char*> cases[] = {
        {"/version", 1, "'version' is not a text"},
        {"/highestUnlockedLevel", 1.5, "'highestUnlockedLevel' is not a whole number"},
        {"/highestUnlockedLevel", 2147483648, "'highestUnlockedLevel' is out of range"},
        {"/highestUnlockedLevel", 0, "'highestUnlockedLevel' is out of range"},
        {"/totalRacesCompleted", -2147483649, "'totalRacesCompleted' is out of range"},
        {"/totalRacesCompleted", -1, "'totalRacesCompleted' is out of range"},
        {"/totalPlayTime", 1e39, "'totalPlayTime' is out of range"},
        {"/totalPlayTime", "1", "'totalPlayTime' is not a number"},
        {"/tutorialCompleted", 1, "'tutorialCompleted' is not true or false"},
        {"/settings", nlohmann::json::array(), "'settings' is not an object"},
        {"/settings/graphicsQuality", "High", "'settings.graphicsQuality' is not a whole number"},
        {"/levelRecords", nlohmann::json::object(), "'levelRecords' is not a list"},
        {"/levelRecords/1/bestTime", "NaN", "'levelRecords[1].bestTime' is not a number"},
        {"/levelRecords/1/bestTime", -0.5, "'levelRecords[1].bestTime' is out of range"},
        {"/levelRecords/1/bestTime", 0.0, "'levelRecords[1].bestTime' is out of range"},
        {"/levelRecords/1/bestRespawns", -1, "'levelRecords[1].bestRespawns' is out of range"},
        {"/levelRecords/1/lastRespawns", -1, "'levelRecords[1].lastRespawns' is out of range"},
        {"/levelRecords/1/completionCount", -3, "'levelRecords[1].completionCount' is out of range"},
        {"/levelRecords/1/lastPlayedTimestamp", 9223372036854775808u,
         "'levelRecords[1].lastPlayedTimestamp' is out of range"},
    };
    // Within the bounds that the running game knows, where the document itself stands at them.
    const SaveLimits limits{.highestLevel = 4, .latestTime = 1'800'000'000};
    const std::tuple<const char*, nlohmann::json, const char*> beyondLimits[] = {
        {"/highestUnlockedLevel", 5, "'highestUnlockedLevel' is out of range"},
        {"/highestUnlockedLevel", 2147483647, "'highestUnlockedLevel' is out of range"},
        {"/levelRecords/1/lastPlayedTimestamp", 1'800'000'001,
         "'levelRecords[1].lastPlayedTimestamp' is out of range"},
        {"/levelRecords/1/lastPlayedTimestamp", 9'000'000'000'000'000'000,
         "'levelRecords[1].lastPlayedTimestamp' is out of range"},
    };
    // The limits are inclusive: level 4 and the time 1'800'000'000 are exactly at them and pass.
    EXPECT_TRUE(ReadSaveDocument(document.dump(), limits).IsWhole());
    for (const auto& [pointer, value, refusal] : beyondLimits) {
        nlohmann::json bad = document;
        bad[nlohmann::json::json_pointer(pointer)] = value;
        // Without limits the same document is whole, so the refusal below comes from the limits
        // alone and not from the type's range.
        EXPECT_TRUE(ReadSaveDocument(bad.dump()).IsWhole()) << pointer;
        EXPECT_THAT(ReadSaveDocument(bad.dump(), limits).refusals, ElementsAre(refusal));
    }

    for (const auto& [pointer, value, refusal] : cases) {
        nlohmann::json bad = document;
        bad[nlohmann::json::json_pointer(pointer)] = value;
        const SaveDocumentReading reading = ReadSaveDocument(bad.dump());
        EXPECT_THAT(reading.refusals, ElementsAre(refusal));

        // Expects the original document with only the bad place set to its default, which proves
        // that its neighbours were left alone.
        nlohmann::json expected = document;
        const nlohmann::json::json_pointer place(pointer);
        // The fresh document has no level records, so a path such as /levelRecords/1/bestTime is
        // not found there and takes its default from the two fresh records.
        expected[place] = fresh.contains(place) ? fresh[place] : freshLevels[place];
        EXPECT_EQ(nlohmann::json::parse(WriteSaveDocument(reading.data)), expected) << pointer;
    }

    nlohmann::json odd = document;
    // A record that is no object is dropped, not replaced by a default one, so only the record of
    // level 2 remains.
    odd["levelRecords"][0] = nullptr;
    const SaveDocumentReading reading = ReadSaveDocument(odd.dump());
    EXPECT_THAT(reading.refusals, ElementsAre("'levelRecords[0]' is not an object"));
    EXPECT_TRUE(reading.data.levelRecords == std::vector{good.levelRecords[1]});
}

// Only the first record of a level is ever read or updated.
TEST(SaveDocument, ARepeatedLevelGivesItsBetterBestsToTheFirstRecordOfThatLevel) {
    const SaveDocumentReading reading = ReadSaveDocument(R"({"levelRecords": [
        {"levelNumber": 2, "bestTime": 60.0, "bestRespawns": 1, "completionCount": 3},
        {"levelNumber": 5, "bestTime": 70.0},
        {"levelNumber": 2, "bestTime": 54.8, "bestRespawns": 0, "completionCount": 9}]})");
    // The index is that of the list as written, where the repeat stands third. Level 5 lies
    // between the two, so repeats are found without being adjacent.
    EXPECT_THAT(reading.refusals, ElementsAre("'levelRecords[2]' repeats level 2"));
    ASSERT_EQ(reading.data.levelRecords.size(), 2u);
    const LevelRecord& first = reading.data.levelRecords[0];
    // The bests are the lower ones of both records: 54.8 beats 60.0, and 0 respawns beat 1. The
    // completion count stays at the first record's 3, neither replaced by 9 nor added up to 12.
    EXPECT_EQ(first.bestTime, 54.8f);
    EXPECT_EQ(first.bestRespawns, 0);
    EXPECT_EQ(first.completionCount, 3);
}

}  // namespace
