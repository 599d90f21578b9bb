#pragma once

#include <cstdint>
#include <string>

#include "Core/Cache/CacheEntry.h"

namespace Core::Cache {

// A folder in the data folder with all its content; Key is its path relative to the folder.
class DirectoryEntry final : public CacheEntry {
public:
    DirectoryEntry() = default;
    DirectoryEntry(std::string key, std::int64_t ttl) : CacheEntry(std::move(key), ttl) {}

    // Deletes the folder with its content; true when it is no longer there.
    bool Clear() override;
    // A relative path that stays inside the data folder (never the folder itself).
    bool IsValidKey() const override;

    template <class V>
    void Describe(V& v) {
        CacheEntry::Describe(v);
    }
};

}  // namespace Core::Cache
