/*
 * Forwards a bundle entry's use mark and removal to one process-wide cache pointer guarded by a
 * mutex; Cache returns its own shared pointer copy, so the bundle cache is called after the lock
 * is released.
 */
#include "Core/Cache/BundleEntry.h"

#include <mutex>

namespace Core::Cache {

namespace {

struct CacheSlot {
    std::mutex mutex;
    std::shared_ptr<IBundleCache> cache;
};

CacheSlot& Slot() {
    static CacheSlot slot;
    return slot;
}

}  // namespace

void BundleEntry::Touch() {
    if (TTL < 1) return;
    if (auto cache = Cache()) cache->MarkAsUsed(Key, Hash);
}

bool BundleEntry::Clear() {
    auto cache = Cache();
    return cache ? cache->ClearAllCachedVersions(Key) : true;
}

void BundleEntry::SetCache(std::shared_ptr<IBundleCache> cache) {
    std::lock_guard lock(Slot().mutex);
    Slot().cache = std::move(cache);
}

std::shared_ptr<IBundleCache> BundleEntry::Cache() {
    std::lock_guard lock(Slot().mutex);
    return Slot().cache;
}

}  // namespace Core::Cache
