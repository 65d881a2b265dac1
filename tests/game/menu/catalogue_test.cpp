#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "game/menu/menu_fixture.h"

using namespace Engine;

namespace {

constexpr std::string_view WithCopy = R"("data/maps/Level5.json", "data/maps/Copy.json")";
constexpr std::string_view Card5 = R"({"mapData": "data/maps/Level5.json"}}
            })";

/// Card5, then `separator` and a card for the copy.
std::string WithCopysCard(std::string_view separator) {
    return fmt::format(R"({}{}
            {{"name": "CopysCard", "template": "templates/menu/LevelCard.json",
             "components": {{"MapScrollItem": {{"mapData": "data/maps/Copy.json"}}}}}})",
                       Card5, separator);
}

/// A level made as a designer makes one, from a copy of level 2, at the end of the catalogue and the map
/// page.
class Catalogue : public MenuTest {
protected:
    /// `number` goes into the copy's map data; `list` and `cards` end the catalogue and the map page's cards.
    void AddCopy(int number, std::string_view list, std::string_view cards) const {
        constexpr std::string_view MapData = R"({{
            "type": "MapData", "mapNumber": {}, "mapName": "Copy", "sceneName": "Copy",
            "mapImage": "pictures/levels/Level2.png"}})";
        game.WriteAsset("data/maps/Copy.json", fmt::format(MapData, number));
        game.WriteAsset("templates/Managers.json",
                        Replaced(shippedCatalogue, R"("data/maps/Level5.json")", list));
        game.WriteAsset("templates/menu/MapPage.json", Replaced(shippedMapPage, Card5, cards));
    }

    static std::string Replaced(std::string text, std::string_view end, std::string_view replacement) {
        const auto place = text.find(end);
        EXPECT_NE(place, std::string::npos) << end;
        return text.replace(place, end.size(), replacement);
    }

    std::string Shipped(std::string_view path) const { return ReadFile(game.settings.assets.Locate(path)); }

    const std::string shippedCatalogue = Shipped("templates/Managers.json");
    const std::string shippedMapPage = Shipped("templates/menu/MapPage.json");
};

TEST_F(Catalogue, ALevelAddedRightGetsItsCard) {
    AddCopy(100, WithCopy, WithCopysCard(","));
    OpenMapSelection();
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_EQ(Text("ScrollItem_Map_100_Copy/Level"), "LEVEL 100");
}

TEST_F(Catalogue, RefusesAtLoadWhatWouldHideALevelOrMixUpItsRecords) {
    const struct {
        std::string_view mistake;
        int number;
        std::string_view list;
        std::string cards;
        std::string_view error;
    } cases[] = {
        {"a level without a card", 100, WithCopy, std::string(Card5),
         "MainMenuManager: level 100 (data/maps/Copy.json) has no card on the map page."},
        {"a copied number", 2, WithCopy, WithCopysCard(","),
         "ProgressionManager: level 2 (data/maps/Copy.json) has the number of level 2 "
         "(data/maps/Level2.json)"},
        {"a card without a level", 100, R"("data/maps/Level5.json")", WithCopysCard(","),
         "MainMenuManager: the card of level 100 (data/maps/Copy.json) shows a level that the catalogue "
         "lacks."},
        {"a missing comma", 100, WithCopy, WithCopysCard(""), "Cannot load scene 'Menu': "},
    };
    for (const auto& [mistake, number, list, cards, error] : cases) {
        AddCopy(number, list, cards);
        game.Restart();
        game.log.lines.clear();
        OpenMenu();
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr(error))) << mistake;
    }
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("templates/menu/MapPage.json")));
}

}  // namespace
