#include "game/player/save/save_document.h"

#include <bit>
#include <random>

#include "support/matchers.h"

namespace {

TEST(SaveDocument, HasTheExactKeysInOrder) {
    GameSaveData data;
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
    GameSaveData data{"0.9", 4, {}, {0.1f, 1.5f, GraphicsQuality{7}}, 0.2f, 0.3f, true, 9, 12.5f};
    // The shortest digits of 7.038531e-26 give its neighbour when they are read through a double.
    std::vector<float> times{LevelRecord::NoBestTime, 1e-45f, 7.038531e-26f};
    std::mt19937 random(1);
    while (times.size() < 500) {
        const auto time = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(time)) times.push_back(time);
    }
    for (const float time : times) {
        LevelRecord& record = data.levelRecords.emplace_back(2);
        record.lastTime = time;
        record.lastPlayedTimestamp = std::numeric_limits<std::int64_t>::max();
    }
    EXPECT_TRUE(ReadSaveDocument(WriteSaveDocument(data)) == data);

    data.totalPlayTime = std::numeric_limits<float>::infinity();
    EXPECT_ANY_THROW(WriteSaveDocument(data));
}

TEST(SaveDocument, TakesDefaultsForMissingKeysAndIgnoresUnknownOnes) {
    EXPECT_TRUE(
        ReadSaveDocument(R"({"levelRecords": [{"levelNumber": 2}], "settings": null, "hat": [1e300]})") ==
        GameSaveData{.levelRecords = {LevelRecord(2)}});
}

TEST(SaveDocument, RefusesWrongTypesAndNumbersOutOfRange) {
    for (const char* text :
         {"{", "null", "[]", R"({"version": 1})", R"({"highestUnlockedLevel": 1.5})",
          R"({"highestUnlockedLevel": 2147483648})", R"({"totalRacesCompleted": -2147483649})",
          R"({"totalPlayTime": 1e39})", R"({"totalPlayTime": "1"})", R"({"tutorialCompleted": 1})",
          R"({"settings": []})", R"({"settings": {"graphicsQuality": "High"}})", R"({"levelRecords": {}})",
          R"({"levelRecords": [null]})",
          R"({"levelRecords": [{"lastPlayedTimestamp": 9223372036854775808}]})"}) {
        EXPECT_ANY_THROW(ReadSaveDocument(text)) << text;
    }
}

}  // namespace
