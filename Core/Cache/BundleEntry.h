#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Cache/CacheEntry.h"
#include "Core/Cache/IBundleCache.h"

namespace Core::Cache {

// A downloaded asset bundle in the engine's bundle cache; Key is the bundle name.
class BundleEntry final : public CacheEntry {
public:
    BundleEntry() = default;
    BundleEntry(std::string key, std::int64_t ttl, std::string name, std::string hash)
        : CacheEntry(std::move(key), ttl), Name(std::move(name)), Hash(std::move(hash)) {}

    // A display name.
    std::string Name;
    // The bundle's 128-bit hash as hex text.
    std::string Hash;

    // With a TTL of 1 or more: marks the cached bundle as used now.
    void Touch() override;
    // Removes every cached version of the bundle; the cache's answer.
    bool Clear() override;

    template <class V>
    void Describe(V& v) {
        CacheEntry::Describe(v);
        v("Name", Name);
        v("Hash", Hash);
    }

    // The bundle cache the entries act on. Without one (the desktop keeps no bundle cache)
    // nothing is marked and nothing is left to remove.
    static void SetCache(std::shared_ptr<IBundleCache> cache);
    static std::shared_ptr<IBundleCache> Cache();
};

}  // namespace Core::Cache
