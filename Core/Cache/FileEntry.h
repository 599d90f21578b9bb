#pragma once

#include <cstdint>
#include <string>

#include "Core/Cache/CacheEntry.h"

namespace Core::Cache {

// A file in the data folder; Key is its path relative to the folder.
class FileEntry final : public CacheEntry {
public:
    FileEntry() = default;
    FileEntry(std::string key, std::int64_t ttl) : CacheEntry(std::move(key), ttl) {}

    // Deletes the file; true when it is no longer there.
    bool Clear() override;
    // A relative path that stays inside the data folder.
    bool IsValidKey() const override;

    template <class V>
    void Describe(V& v) {
        CacheEntry::Describe(v);
    }
};

}  // namespace Core::Cache
