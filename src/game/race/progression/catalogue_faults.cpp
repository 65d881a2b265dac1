/*
 * Checks the level catalogue and returns its faults as sentences, without logging or changing
 * anything. Each check walks the entries on its own and gives an empty list when it finds nothing,
 * so a caller can run any of them in any order. What a fault leads to is up to the caller.
 */
#include "game/race/progression/catalogue_faults.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scenes.h"

// The entry must be set, so the checks skip empty ones before they call this. An entry without a
// path is named by its mapName instead.
std::string NameOf(const CatalogueEntry& map) {
    const std::string& file = map->Path().empty() ? map->mapName : map->Path();
    return fmt::format("level {} ({})", map->mapNumber, file);
}

std::vector<std::string> RepeatedNumbers(std::span<const CatalogueEntry> catalogue) {
    std::vector<std::string> faults;
    for (auto entry = catalogue.begin(); entry != catalogue.end(); ++entry) {
        if (!*entry) continue;
        // Searches only the entries before this one and gives back entry itself when none matches.
        // For the numbers 1, 2, 2, 2 the third and the fourth are faults, and both name the
        // second.
        const auto earlier = std::ranges::find_if(catalogue.begin(), entry, [&](const CatalogueEntry& other) {
            return other && other->mapNumber == (*entry)->mapNumber;
        });
        if (earlier != entry)
            faults.push_back(fmt::format("{} has the number of {}", NameOf(*entry), NameOf(*earlier)));
    }
    return faults;
}

std::vector<std::string> NumberGaps(std::span<const CatalogueEntry> catalogue) {
    // Looks through the whole catalogue, so the order of entries does not matter: 2 before 1 is no
    // gap.
    const auto hasNumber = [&](int number) {
        return std::ranges::any_of(
            catalogue, [&](const CatalogueEntry& map) { return map && map->mapNumber == number; });
    };
    std::vector<std::string> faults;
    std::vector<int> seen;
    for (const CatalogueEntry& map : catalogue) {
        // Skips a number already dealt with, so that a repeated number does not report the same
        // gap twice.
        if (!map || std::ranges::find(seen, map->mapNumber) != seen.end()) continue;
        seen.push_back(map->mapNumber);
        if (map->mapNumber < 1) {
            faults.push_back(
                fmt::format("{} has a number below 1, where levels are counted from 1", NameOf(map)));
        } else if (map->mapNumber > 1 && !hasNumber(map->mapNumber - 1)) {
            faults.push_back(fmt::format("{} can never be unlocked, since no level has the number {}",
                                         NameOf(map), map->mapNumber - 1));
        }
    }
    return faults;
}

std::vector<std::string> MissingScenes(std::span<const CatalogueEntry> catalogue) {
    std::vector<std::string> faults;
    for (const CatalogueEntry& map : catalogue) {
        if (map && !Engine::Scenes::CanLoad(map->sceneName))
            faults.push_back(fmt::format("{} names the scene '{}', but there is no {}", NameOf(map),
                                         map->sceneName, Engine::Scenes::FileOf(map->sceneName)));
    }
    return faults;
}

std::vector<std::string> UnmatchedCards(std::span<const CatalogueEntry> catalogue,
                                        std::span<const LevelCard> cards) {
    std::vector<std::string> faults;
    for (const CatalogueEntry& map : catalogue) {
        if (!map) continue;
        // Exactly one card passes in silence; 0 and 2 or more each have their own sentence.
        const auto count = std::ranges::count(cards, map, &LevelCard::map);
        if (count == 0) faults.push_back(fmt::format("{} has no card on the map page", NameOf(map)));
        if (count > 1) faults.push_back(fmt::format("{} has {} cards on the map page", NameOf(map), count));
    }
    for (const LevelCard& card : cards) {
        // Has to come first, since the other branch passes the card's level to NameOf, which reads
        // through it.
        if (!card.map) {
            faults.push_back(
                fmt::format("the card {} shows no level, since its MapScrollItem has no mapData", card.path));
        } else if (std::ranges::count(catalogue, card.map) == 0) {
            faults.push_back(fmt::format("the card {} shows {}, a level that the catalogue lacks", card.path,
                                         NameOf(card.map)));
        }
    }
    return faults;
}
