#include "game/race/progression/catalogue_faults.h"

#include <algorithm>

#include <fmt/format.h>

std::string NameOf(const CatalogueEntry& map) {
    const std::string& file = map->Path().empty() ? map->mapName : map->Path();
    return fmt::format("level {} ({})", map->mapNumber, file);
}

std::vector<std::string> RepeatedNumbers(std::span<const CatalogueEntry> catalogue) {
    std::vector<std::string> faults;
    for (auto entry = catalogue.begin(); entry != catalogue.end(); ++entry) {
        if (!*entry) continue;
        const auto earlier = std::ranges::find_if(catalogue.begin(), entry, [&](const CatalogueEntry& other) {
            return other && other->mapNumber == (*entry)->mapNumber;
        });
        if (earlier != entry)
            faults.push_back(fmt::format("{} has the number of {}", NameOf(*entry), NameOf(*earlier)));
    }
    return faults;
}

std::vector<std::string> UnmatchedCards(std::span<const CatalogueEntry> catalogue,
                                        std::span<const CatalogueEntry> cards) {
    std::vector<std::string> faults;
    for (const CatalogueEntry& map : catalogue) {
        if (!map) continue;
        const auto count = std::ranges::count(cards, map);
        if (count == 0) faults.push_back(fmt::format("{} has no card on the map page", NameOf(map)));
        if (count > 1) faults.push_back(fmt::format("{} has {} cards on the map page", NameOf(map), count));
    }
    for (const CatalogueEntry& card : cards) {
        if (card && std::ranges::count(catalogue, card) == 0)
            faults.push_back(
                fmt::format("the card of {} shows a level that the catalogue lacks", NameOf(card)));
    }
    return faults;
}
