#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/race/progression/map_data.h"

// The mistakes that would let one level take another's records, or keep a level from the player. Each
// fault is a sentence that names the level it concerns. Empty entries are skipped.

using CatalogueEntry = Engine::AssetRef<Velmora::Menu::MapData>;

/// "level 2 (data/maps/Level6.json)".
std::string NameOf(const CatalogueEntry& map);

/// Every entry whose number an earlier one has: saves, unlocks and boards are keyed by the number.
std::vector<std::string> RepeatedNumbers(std::span<const CatalogueEntry> catalogue);

/// Every level numbered below 1, and every level that finishing no other level unlocks: a race unlocks the
/// number after its own, so the numbers run 1, 2, 3 and on. Of a repeated number only the first entry is
/// looked at.
std::vector<std::string> NumberGaps(std::span<const CatalogueEntry> catalogue);

/// Every level whose scene is not among the scenes, which the map page's Go could not start.
std::vector<std::string> MissingScenes(std::span<const CatalogueEntry> catalogue);

/// A card of the map page.
struct LevelCard {
    std::string path;  ///< Of its object, as the file names it: "MapPage/Maps/Cards/Card6".
    CatalogueEntry map;
};

/// Every level without exactly one card, every card whose level the catalogue lacks, and every card that
/// shows no level. Unlike the others, these speak of the cards as well.
std::vector<std::string> UnmatchedCards(std::span<const CatalogueEntry> catalogue,
                                        std::span<const LevelCard> cards);
