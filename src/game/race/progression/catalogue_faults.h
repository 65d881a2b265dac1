#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/race/progression/map_data.h"

// The mistakes that would let one level take another's records, or keep a level from the player. Each
// fault is a sentence that names the level it concerns.

using CatalogueEntry = Engine::AssetRef<Velmora::Menu::MapData>;

/// "level 2 (data/maps/Level6.json)".
std::string NameOf(const CatalogueEntry& map);

/// Every entry whose number an earlier one has: saves, unlocks and boards are keyed by the number.
std::vector<std::string> RepeatedNumbers(std::span<const CatalogueEntry> catalogue);

/// Every level without exactly one card, and every card whose level the catalogue lacks. Empty cards are
/// skipped.
std::vector<std::string> UnmatchedCards(std::span<const CatalogueEntry> catalogue,
                                        std::span<const CatalogueEntry> cards);
