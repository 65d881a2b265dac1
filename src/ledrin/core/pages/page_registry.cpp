/*
 * Keeps the list of pages that callers can look up. Discovery rebuilds it from the scene through
 * RegisterPage, which ignores null and duplicates.
 */
#include "ledrin/core/pages/page_registry.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Ledrin::Core {

using namespace Engine;

void PageRegistry::DiscoverPages() {
    registeredPages.clear();
    for (const PageRef& page : World::FindAll<IPage>(Search::IncludeInactive)) RegisterPage(page);
    if (debugMode) Log::Info("Ledrin: Discovered {} pages.", Count());
}

void PageRegistry::RegisterPage(PageRef page) {
    if (!page) return;
    if (!HasPage(page)) registeredPages.push_back(page);
    if (debugMode) Log::Info("Ledrin: Registered page '{}'", PageName(page));
}

void PageRegistry::UnregisterPage(PageRef page) {
    if (!HasPage(page)) return;
    std::erase(registeredPages, page);
    if (debugMode) Log::Info("Ledrin: Unregistered page '{}'", PageName(page));
}

std::vector<PageRef> PageRegistry::GetAllPages() const {
    // Entries of destroyed pages equal an empty reference. They are dropped from this copy only;
    // the list itself keeps them until the next discovery.
    std::vector<PageRef> pages = registeredPages;
    std::erase(pages, PageRef());
    return pages;
}

bool PageRegistry::HasPage(PageRef page) const {
    // Null is ruled out first, since an entry gone empty would otherwise match it.
    return page && std::ranges::find(registeredPages, page) != registeredPages.end();
}

}  // namespace Ledrin::Core
