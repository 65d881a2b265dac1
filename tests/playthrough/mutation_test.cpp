
/*
 * Feeds damaged save documents and scene files to the game and checks that each is either loaded
 * or refused with an error, after which the game still works. Every mutant is made from the intact
 * original, so damage never piles up. The random stream has a fixed seed unless the environment
 * gives another, which lets a failing run be repeated.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/scene/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/services/cloud/cloud_store.h"
#include "game/player/save/data_manager.h"
#include "game/race/progression/progression_manager.h"
#include "game/register_game.h"
#include "playthrough/trial_size.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

// Lists the value itself and then everything nested in it, depth first: [1, {"a": 2}] gives four
// pointers, to the array, 1, the object and 2. They point into the document, so they hold only
// until it is restructured.
void CollectValues(Json& json, std::vector<Json*>& values) {
    values.push_back(&json);
    if (!json.is_structured()) return;
    for (Json& inner : json) CollectValues(inner, values);
}

class Mutations : public Test {
protected:
    // Returns a reference, so a caller can change the chosen element in place. The list must not
    // be empty.
    template <class List>
    auto& AnyOf(List& list) {
        return list[static_cast<std::size_t>(random.Index(static_cast<int>(list.size())))];
    }

    // Cuts the text off, removes 1 to 20 bytes or overwrites one byte. With place 4, "abcdefgh"
    // becomes "abcd" when cut, or "abcdgh" when two bytes go. An erase that runs past the end
    // stops there.
    std::string DamageBytes(std::string text) {
        const auto place = static_cast<std::size_t>(random.Index(static_cast<int>(text.size())));
        switch (random.Index(3)) {
            case 0: return text.substr(0, place);
            case 1: return text.erase(place, 1 + static_cast<std::size_t>(random.Index(20)));
            default: text[place] = static_cast<char>(random.Index(256)); return text;
        }
    }

    /// Mostly keeps a value's kind, so that it gets past the reader and reaches the game.
    std::string ChangeAValue(const std::string& text) {
        static const Json Numbers =
            Json::parse("[0, -1, 1e-30, 0.001, -0.5, 3, 1000, 1e7, 3e38, -3e38, 2147483647, -2147483648]");
        static const Json Oddities =
            Json::parse(R"([null, true, false, "", "{", "..", ".", [], {}, 1e300, 18446744073709551615])");
        Json json = Json::parse(text);
        std::vector<Json*> values;
        CollectValues(json, values);
        Json& value = *AnyOf(values);
        // One time in four the kind is ignored and any oddity goes in, even in place of the whole
        // document.
        if (random.Index(4) == 0) {
            value = AnyOf(Oddities);
        } else if (value.is_number()) {
            value = AnyOf(Numbers);
        } else if (value.is_structured() && !value.empty()) {
            value.erase(std::next(value.begin(), random.Index(static_cast<int>(value.size()))));
        } else {
            // Strings, booleans, nulls and empty containers take a copy of some value from the
            // same document. Copying first matters when the choice is an ancestor of this value,
            // which then ends up nested inside itself as a snapshot.
            value = Json(*AnyOf(values));
        }
        return json.dump();
    }

    std::string Mutate(const std::string& text) {
        return random.Index(5) == 0 ? DamageBytes(text) : ChangeAValue(text);
    }

    Testing::Harness game{{RegisterGame}};
    RandomStream random{static_cast<std::uint64_t>(TrialSize("VELMORA_SEED", 1))};
};

TEST_F(Mutations, ASaveDocumentLoadsOrIsRefusedWithOneErrorAndTheGameGoesOn) {
    game.LoadObjects(R"([{"template": "templates/Managers.json"}])");
    game.RunFor(0.2f);
    DataManager& data = *DataManager::Instance();
    data.enableCloudSync = ProgressionManager::Instance()->submitToLeaderboard = false;
    // Gives the save some content, so that the mutations have records to hit.
    for (const int level : {1, 2}) ProgressionManager::Instance()->CompleteLevel(level, 40, 1);
    const std::string document = CloudStore::Read("game_save_data");

    for (int left = TrialSize("VELMORA_MUTATIONS", 300); left > 0; --left) {
        const std::string mutant = Mutate(document);
        game.log.lines.clear();
        CloudStore::Write("game_save_data", mutant);
        data.LoadData();
        ASSERT_LE(game.Errors().size(), 1u) << mutant;

        // The second half starts with a clean log: whatever was loaded must be usable, and after
        // another completed level a load must raise no error at all.
        game.log.lines.clear();
        DataManager::FormatTime(data.CurrentData().GetBestTime(1));
        ProgressionManager::Instance()->CompleteLevel(2, 39, 0);
        data.LoadData();
        ASSERT_THAT(game.Errors(), IsEmpty()) << mutant;
    }
}

TEST_F(Mutations, ASceneLoadsOrIsRefusedWithOneErrorAndNothingCrashes) {
    constexpr int MutantsOfAFile = 10;
    const std::vector<std::pair<std::string, std::string>> sceneAndFile{
        {"Menu", "scenes/Menu.json"},
        {"Menu", "templates/menu/MapPage.json"},
        {"Menu", "templates/menu/LoadingScreen.json"},
        {"PagesDemo", "scenes/PagesDemo.json"},
        {"Level1", "scenes/Level1.json"},
        {"Level4", "scenes/Level4.json"},
        {"Level4", "templates/Race.json"},
        {"Level4", "templates/Car.json"},
        {"Level4", "templates/NitroPickup.json"},
        {"Level4", "templates/race/Hud.json"},
    };
    const int count = TrialSize("VELMORA_MUTATIONS", 100);
    // With ten files, 1000 mutants give 100 each, while the usual 100 give the minimum of 10.
    const int perFile = std::max(MutantsOfAFile, count / static_cast<int>(sceneAndFile.size()));
    for (const auto& [scene, file] : sceneAndFile) {
        const std::string original = ReadFile(Assets::Folders().Locate(file));
        game.Restart();
        game.Hold(Control::Up);
        for (int left = perFile; left > 0; --left) {
            // Lives in the scene about to be replaced. If it is still there after the load, the
            // new scene was refused and exactly one message must say so; if it is gone, there must
            // be none.
            const Ref<SceneObject> oldScene = World::Create("Witness");
            game.log.lines.clear();
            game.WriteAsset(file, Mutate(original));
            game.Load(scene);
            ASSERT_EQ(game.log.Count("Cannot load scene"), oldScene ? 1 : 0);
            for (int frame = 0; frame < 2; ++frame) game.Step(0.1f);
        }
        // Puts the intact file back, since later entries load scenes that may use it too.
        game.WriteAsset(file, original);
    }
}

}  // namespace
