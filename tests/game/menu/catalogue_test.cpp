#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "game/menu/menu_fixture.h"

using namespace Engine;

namespace {

/// A sixth level made as a designer makes one: a copy of level 2, added to the catalogue and the map page.
class Catalogue : public MenuTest {
protected:
    /// `number` goes into the copy's map data; `list` and `cards` end the catalogue and the map page's cards.
    void AddLevel6(int number, std::string_view list, std::string_view cards) const {
        game.WriteAsset(
            "data/maps/Level6.json",
            fmt::format(R"({{"type": "MapData", "mapNumber": {}, "mapName": "Copy", "sceneName": "Level6",
                                        "mapImage": "pictures/levels/Level2.png"}})",
                        number));
        game.WriteAsset("templates/Managers.json",
                        Replaced(shippedCatalogue, R"("data/maps/Level5.json")", list));
        game.WriteAsset("templates/menu/MapPage.json", Replaced(shippedMapPage,
                                                                R"({"mapData": "data/maps/Level5.json"}}
            })",
                                                                cards));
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

constexpr std::string_view WithLevel6 = R"("data/maps/Level5.json", "data/maps/Level6.json")";
constexpr std::string_view Card5 = R"({"mapData": "data/maps/Level5.json"}}
            })";
constexpr std::string_view Card6 = R"({"mapData": "data/maps/Level5.json"}}
            },
            {"name": "Card6", "template": "templates/menu/LevelCard.json",
             "components": {"MapScrollItem": {"mapData": "data/maps/Level6.json"}}})";
constexpr std::string_view Card6WithoutAComma = R"({"mapData": "data/maps/Level5.json"}}
            }
            {"name": "Card6", "template": "templates/menu/LevelCard.json",
             "components": {"MapScrollItem": {"mapData": "data/maps/Level6.json"}}})";

TEST_F(Catalogue, ALevelAddedRightGetsItsCard) {
    AddLevel6(6, WithLevel6, Card6);
    OpenMapSelection();
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_EQ(Text("ScrollItem_Map_6_Copy/Level"), "LEVEL 6");
}

TEST_F(Catalogue, RefusesAtLoadWhatWouldHideALevelOrMixUpItsRecords) {
    const struct {
        std::string_view mistake;
        int number;
        std::string_view list;
        std::string_view cards;
        std::string_view error;
    } cases[] = {
        {"a level without a card", 6, WithLevel6, Card5,
         "MainMenuManager: level 6 (data/maps/Level6.json) has no card on the map page."},
        {"a copied number", 2, WithLevel6, Card6,
         "ProgressionManager: level 2 (data/maps/Level6.json) has the number of level 2 "
         "(data/maps/Level2.json)"},
        {"a card without a level", 6, R"("data/maps/Level5.json")", Card6,
         "MainMenuManager: the card of level 6 (data/maps/Level6.json) shows a level that the catalogue "
         "lacks."},
        {"a missing comma", 6, WithLevel6, Card6WithoutAComma, "Cannot load scene 'Menu': "},
    };
    for (const auto& [mistake, number, list, cards, error] : cases) {
        AddLevel6(number, list, cards);
        game.Restart();
        game.log.lines.clear();
        OpenMenu();
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr(error))) << mistake;
    }
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("templates/menu/MapPage.json")));
}

}  // namespace
