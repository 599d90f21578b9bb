/*
 * Keeps the event member tables in one map by class, guarded by a mutex. Table addresses stay
 * valid for the run: entries are never erased, and each table has its own allocation, which a
 * rehash does not move.
 */
#include "Core/Events/EventTypeAnalyzer.h"

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Core::Events {

namespace {

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<EventTypeInfo>> tables;
};

Cache& TheCache() {
    // Never destroyed: tables are read by events that may outlive static destruction order.
    static Cache* cache = new Cache();
    return *cache;
}

}  // namespace

const EventTypeInfo& EventTypeAnalyzer::Remember(EventTypeInfo&& info) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto& slot = cache.tables[std::type_index(info.Type())];
    // The first table of a class stays; a later one is discarded, since callers may hold the first
    // one's address.
    if (!slot) slot = std::make_unique<EventTypeInfo>(std::move(info));
    return *slot;
}

const EventTypeInfo* EventTypeAnalyzer::TryGetInfo(const std::type_info& type) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto found = cache.tables.find(std::type_index(type));
    return found == cache.tables.end() ? nullptr : found->second.get();
}

}  // namespace Core::Events
