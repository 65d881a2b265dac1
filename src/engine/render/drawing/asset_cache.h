#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/assets/asset.h"

namespace Engine {

/// Keeps a `Derived` for each asset it was asked about, for as long as someone else keeps the asset.
template <class Derived>
class AssetCache {
public:
    template <class T, class Make>
    Derived& Get(const AssetRef<T>& asset, Make&& make) {
        const auto found = entries_.find(asset.get());
        if (found != entries_.end()) return found->second.derived;
        return entries_.emplace(asset.get(), Entry{asset, make()}).first->second.derived;
    }

    /// Comes before each round of Get, since a new asset may lie at the address of one that is gone.
    void DropOrphans() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.asset.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Asset> asset;
        Derived derived;
    };

    std::unordered_map<const Asset*, Entry> entries_;
};

}  // namespace Engine
