#pragma once

#include "ledrin/core/pages/i_page_registry.h"

namespace Ledrin::Core {

class PageRegistry final : public IPageRegistry {
public:
    explicit PageRegistry(bool debugMode) : debugMode(debugMode) {}

    void DiscoverPages() override;
    void RegisterPage(PageRef page) override;
    void UnregisterPage(PageRef page) override;
    std::vector<PageRef> GetAllPages() const override;
    bool HasPage(PageRef page) const override;
    int Count() const override { return static_cast<int>(GetAllPages().size()); }

private:
    /// A page that was never active does not unregister when it is destroyed: its entry goes empty.
    std::vector<PageRef> registeredPages;
    bool debugMode;
};

}  // namespace Ledrin::Core
