/*
 * Puts a copied level into the shipped catalogue and map page, rightly or with one mistake, and
 * checks what the menu logs as it loads. The edits replace a piece of the shipped text, so they
 * work only while that text has the piece letter for letter. Each test writes its assets first and
 * opens the menu afterwards, because the errors come at load. The last two tests cover a card
 * without a level and a catalogue without level 1.
 */
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/carousel.h"
#include "game/menu/menu_fixture.h"
#include "game/race/progression/progression_manager.h"

using namespace Engine;

namespace {

constexpr std::string_view WithCopy = R"("data/maps/Level5.json", "data/maps/Copy.json")";
// Runs on past the line break to the brace that closes the card, so that text put after it stands
// between cards. The indentation has to match the page too.
constexpr std::string_view Card5 = R"({"mapData": "data/maps/Level5.json"}}
            })";

constexpr std::string_view CopysCard = R"(
            {"name": "CopysCard", "template": "templates/menu/LevelCard.json",
             "components": {"MapScrollItem": {"mapData": "data/maps/Copy.json"}}})";

constexpr std::string_view BlankCard = R"(,
            {"name": "BlankCard", "template": "templates/menu/LevelCard.json"})";

/// Card5, then `separator` and a card for the copy.
std::string WithCopysCard(std::string_view separator) {
    // With "," the result is two cards of a valid list; with "" they stand side by side and the
    // page no longer parses.
    return fmt::format("{}{}{}", Card5, separator, CopysCard);
}

/// A level made as a designer makes one, from a copy of level 2, at the end of the catalogue and the map
/// page.
class Catalogue : public MenuTest {
protected:
    /// `number` and `scene` go into the copy's map data; `list` and `cards` end the catalogue and the map
    /// page's cards.
    void AddCopy(int number, std::string_view list, std::string_view cards,
                 std::string_view scene = "Copy") const {
        constexpr std::string_view MapData = R"({{
            "type": "MapData", "mapNumber": {}, "mapName": "Copy", "sceneName": "{}",
            "mapImage": "pictures/levels/Level2.png"}})";
        game.WriteAsset("data/maps/Copy.json", fmt::format(MapData, number, scene));
        // Stays Copy.json whatever `scene` says, so the name Cpoy leads to no file.
        game.WriteAsset("scenes/Copy.json", R"({"objects": []})");
        game.WriteAsset("templates/Managers.json",
                        Replaced(shippedCatalogue, R"("data/maps/Level5.json")", list));
        game.WriteAsset("templates/menu/MapPage.json", Replaced(shippedMapPage, Card5, cards));
    }

    static std::string Replaced(std::string text, std::string_view end, std::string_view replacement) {
        const auto place = text.find(end);
        EXPECT_NE(place, std::string::npos) << end;
        // `text` is a copy, so the shipped one stays whole. If `end` was not found, `place` is
        // npos and replace throws std::out_of_range, which ends the test.
        return text.replace(place, end.size(), replacement);
    }

    std::string Shipped(std::string_view path) const { return ReadFile(game.settings.assets.Locate(path)); }

    // Read once, before a test writes its edits, so each case of a loop starts from the shipped
    // text and not from the case before.
    const std::string shippedCatalogue = Shipped("templates/Managers.json");
    const std::string shippedMapPage = Shipped("templates/menu/MapPage.json");
};

TEST_F(Catalogue, ALevelAddedRightGetsItsCard) {
    AddCopy(6, WithCopy, WithCopysCard(","));
    OpenMapSelection();
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_EQ(Text("ScrollItem_Map_6_Copy/Level"), "LEVEL 6");
}

TEST_F(Catalogue, SaysAtLoadWhatWouldHideALevelOrMixUpItsRecords) {
    const struct {
        std::string_view mistake;
        int number;
        std::string_view list;
        // Owns its text, since WithCopysCard returns a temporary that a view would outlive.
        std::string cards;
        std::string_view scene;
        std::string_view error;
    } cases[] = {
        {"a level without a card", 6, WithCopy, std::string(Card5), "Copy",
         "MainMenuManager: level 6 (data/maps/Copy.json) has no card on the map page."},
        {"a level with two cards", 6, WithCopy, WithCopysCard(",") + "," + std::string(CopysCard), "Copy",
         "MainMenuManager: level 6 (data/maps/Copy.json) has 2 cards on the map page."},
        {"a copied number", 2, WithCopy, WithCopysCard(","), "Copy",
         "ProgressionManager: level 2 (data/maps/Copy.json) has the number of level 2 "
         "(data/maps/Level2.json)"},
        {"a number that skips one", 7, WithCopy, WithCopysCard(","), "Copy",
         "ProgressionManager: level 7 (data/maps/Copy.json) can never be unlocked, since no level has the "
         "number 6."},
        {"a number below 1", 0, WithCopy, WithCopysCard(","), "Copy",
         "ProgressionManager: level 0 (data/maps/Copy.json) has a number below 1, where levels are counted "
         "from 1."},
        {"a mistyped scene", 6, WithCopy, WithCopysCard(","), "Cpoy",
         "ProgressionManager: level 6 (data/maps/Copy.json) names the scene 'Cpoy', but there is no "
         "scenes/Cpoy.json."},
        {"a card without a level", 6, R"("data/maps/Level5.json")", WithCopysCard(","), "Copy",
         "MainMenuManager: the card Screen/MapPage/Maps/Cards/CopysCard shows level 6 (data/maps/Copy.json), "
         "a "
         "level that the catalogue lacks."},
        {"a card without mapData", 6, R"("data/maps/Level5.json")",
         std::string(Card5) + std::string(BlankCard), "Copy",
         "MainMenuManager: the card Screen/MapPage/Maps/Cards/BlankCard shows no level, since its "
         "MapScrollItem "
         "has no mapData."},
        {"a missing comma", 6, WithCopy, WithCopysCard(""), "Copy", "Cannot load scene 'Menu': "},
    };
    for (const auto& [mistake, number, list, cards, scene, error] : cases) {
        AddCopy(number, list, cards, scene);
        game.Restart();
        // Drops what earlier cases and the restart logged, since the check below allows exactly
        // one error.
        game.log.lines.clear();
        OpenMenu();
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr(error))) << mistake;
    }
    // Still the log of the last case, so the missing comma has to stay at the end of the table.
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("templates/menu/MapPage.json")));
}

// The level of the card before stays the current one, unlocked, yet Go does not race it from a blank card.
TEST_F(Catalogue, GoOnACardWithoutALevelRacesNone) {
    game.WriteAsset("templates/menu/MapPage.json",
                    Replaced(shippedMapPage, Card5, std::string(Card5) + std::string(BlankCard)));
    // Lets level 5 load, so that a race started by mistake would show in the active scene.
    game.WriteAsset("scenes/Level5.json", R"({"objects": []})");
    OpenMapSelection();
    // Rules out a lock as the reason for Go being off on the blank card.
    ProgressionManager::Instance()->UnlockAllLevels();
    // Pages count from 0: level 5's card is page 4, and the blank one after it is page 5.
    game.Get<Carousel>("Maps").GoToPage(4, false);
    game.RunFor(1);
    ASSERT_TRUE(game.Get<Button>("Go").interactable);

    game.Get<Carousel>("Maps").GoToPage(5, false);
    game.RunFor(1);
    EXPECT_FALSE(game.Get<Button>("Go").interactable);
    EXPECT_FALSE(game.Object("Lock").IsActive());
    Click("Go");
    game.Press(Control::Enter);
    // An instant load replaces the menu about 2.2 seconds after its start, so 3 seconds would show
    // one.
    game.RunFor(3);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_THAT(game.Warnings(), Contains("No MapScrollItem found on page 5"));
}

// Level 1 is open from the start, and every other level is unlocked by the one before it.
TEST_F(Catalogue, SaysAtLoadThatWithoutALevel1NoLevelCanBeUnlocked) {
    // The comma and the space go with the entry, which keeps the list valid.
    game.WriteAsset("templates/Managers.json",
                    Replaced(shippedCatalogue, R"("data/maps/Level1.json", )", ""));
    OpenMenu();
    // Contains, because level 1's card is still on the map page and is an error of its own.
    EXPECT_THAT(game.Errors(),
                Contains("ProgressionManager: level 2 (data/maps/Level2.json) can never be unlocked, "
                         "since no level has the number 1."));
}

}  // namespace
