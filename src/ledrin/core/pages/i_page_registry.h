#pragma once

#include <vector>

#include "ledrin/core/pages/i_page.h"

namespace Ledrin::Core {

/// The set of known pages. A destroyed page is not in it.
class IPageRegistry {
public:
    virtual ~IPageRegistry() = default;

    /// Starts afresh with every page of the scene, inactive ones included.
    virtual void DiscoverPages() = 0;
    virtual void RegisterPage(PageRef page) = 0;
    virtual void UnregisterPage(PageRef page) = 0;
    virtual std::vector<PageRef> GetAllPages() const = 0;
    virtual bool HasPage(PageRef page) const = 0;
    virtual int Count() const = 0;
};

}  // namespace Ledrin::Core
