#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Cache/CacheEntry.h"
#include "Core/Json/JsonPolymorphConverter.h"

namespace Core::Cache {

// The list of everything cached, persisted as "Caching.json":
// {"Entries":[{"__type":"FileEntry","Key":"...","TTL":0}, ...]}.
// Keys of file and folder entries are confined to the data folder: an entry whose key
// leaves it (absolute, "..", a backslash, empty parts) is refused with an error line, so
// neither a server answer nor a tampered journal can make the sweep delete elsewhere.
class CacheJournal {
public:
    static constexpr const char* FILENAME = "Caching.json";

    std::vector<std::shared_ptr<CacheEntry>> Entries;
    // The journal must be written (not persisted).
    bool Dirty = false;

    // Replaces the entry with the same key in place ("[Cache] {0} updated!") or appends it
    // ("[Cache] {0} persist!"), touches it and marks the journal dirty. False when the entry
    // is refused (no entry, or a key it may not act on).
    bool Add(std::shared_ptr<CacheEntry> entry);
    std::shared_ptr<CacheEntry> Get(std::string_view key) const;
    // Every entry of the key expires at the next sweep ("[Cache] {0} purge!").
    void Purge(std::string_view key);
    // From the last entry to the first: clears the expired ones (every one with force);
    // a cleared entry is removed ("[Cache] {0} removed!"), one that could not be cleared
    // stays for the next sweep ("[Cache] {0} failed to remove!").
    void Clear(bool force, std::int64_t nowMilliseconds);

    // Removes the entries whose keys may not be acted on (a journal read from disk),
    // logging each; true when one was removed.
    bool DropInvalidEntries();

    template <class V>
    void Describe(V& v) {
        v("Entries", Entries, Core::Json::Polymorph);
    }

    // Registers the entry classes with the closed class registry (once; further calls do
    // nothing). Reading and writing the journal do it themselves.
    static void RegisterEntryTypes();

    // Reads a journal; JsonException when the text is not one.
    static std::shared_ptr<CacheJournal> FromJson(std::string_view text);
    std::string ToJson(bool indented) const;
};

}  // namespace Core::Cache
