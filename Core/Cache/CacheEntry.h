#pragma once

#include <cstdint>
#include <string>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Cache {

// One journalled piece of downloaded content and when it expires. Entries are equal when
// their keys are (ordinal); the journal keeps one entry per key.
class CacheEntry : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~CacheEntry() override = default;

    // What the entry stands for: a bundle name, or a path relative to the data folder.
    std::string Key;
    // Expiry in unix milliseconds of the game clock (time-lapse included); negative never
    // expires, 0 expires at the next sweep.
    std::int64_t TTL = 0;

    // Called whenever the entry is added or replaced.
    virtual void Touch() {}
    // Deletes what the entry stands for; true when it is gone.
    virtual bool Clear() = 0;
    // Whether the key is one this kind of entry may act on (file and folder entries stay
    // inside the data folder).
    virtual bool IsValidKey() const { return !Key.empty(); }

    bool IsExpired(std::int64_t nowMilliseconds) const { return TTL >= 0 && TTL < nowMilliseconds; }
    void Purge() { TTL = 0; }

    const std::string& ToString() const { return Key; }
    bool operator==(const CacheEntry& other) const { return Key == other.Key; }

    template <class V>
    void Describe(V& v) {
        v("Key", Key);
        v("TTL", TTL);
    }

protected:
    CacheEntry() = default;
    CacheEntry(std::string key, std::int64_t ttl) : Key(std::move(key)), TTL(ttl) {}
    CacheEntry(const CacheEntry&) = default;
    CacheEntry& operator=(const CacheEntry&) = default;
};

}  // namespace Core::Cache
