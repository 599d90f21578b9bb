#pragma once

#include <string_view>

namespace Core::Cache {

// The engine's cache of downloaded asset bundles, as the cache journal uses it.
class IBundleCache {
public:
    virtual ~IBundleCache() = default;

    // Marks the cached bundle (name, hash) as used now, so the cache does not evict it.
    virtual void MarkAsUsed(std::string_view name, std::string_view hash) = 0;
    // Removes every cached version of the bundle; true when none is left.
    virtual bool ClearAllCachedVersions(std::string_view name) = 0;
};

}  // namespace Core::Cache
