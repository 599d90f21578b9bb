/*
 * Holds the list of cached content and applies its add, look-up, expiry and removal rules,
 * scanning linearly by key. Add and DropInvalidEntries keep out null entries and keys the entry
 * class rejects, and Clear checks the key again before it deletes. Changes set Dirty for the owner
 * to write out; DropInvalidEntries instead returns whether it removed something. The JSON round
 * trip needs the entry types registered, so both directions do that first. No method here locks
 * Entries.
 */
#include "Core/Cache/CacheJournal.h"

#include <exception>
#include <mutex>

#include <fmt/format.h>

#include "Core/Cache/BundleEntry.h"
#include "Core/Cache/DirectoryEntry.h"
#include "Core/Cache/FileEntry.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Log/Log.h"

namespace Core::Cache {

namespace {

// Keys come from downloaded content: control characters must not forge log lines.
std::string Printable(std::string_view key) {
    std::string out(key);
    for (char& c : out) {
        // Through unsigned char, a byte of a UTF-8 letter such as 0xC3 reads as 195 and is kept;
        // as a signed char it would be negative and fall under 32.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) c = '?';
    }
    return out;
}

void LogRefused(const CacheEntry& entry) {
    Engine::Log::Error(
        fmt::format("[Cache] {} refused: the key leaves the data folder", Printable(entry.Key)));
}

}  // namespace

void CacheJournal::RegisterEntryTypes() {
    static std::once_flag once;
    // call_once makes concurrent first callers wait until the three registrations are done.
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<FileEntry>("Core.Cache.FileEntry, Core.Cache",
                                                  JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<DirectoryEntry>("Core.Cache.DirectoryEntry, Core.Cache",
                                                       JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<BundleEntry>("Core.Cache.BundleEntry, Core.Cache",
                                                    JsonPolymorphAttribute());
    });
}

bool CacheJournal::Add(std::shared_ptr<CacheEntry> entry) {
    if (!entry) return false;
    if (!entry->IsValidKey()) {
        LogRefused(*entry);
        return false;
    }
    // Taken before the moves below, which leave the pointer empty; the object itself lives on in
    // Entries, so logging and Touch can still use it.
    CacheEntry& added = *entry;
    bool replaced = false;
    for (auto& existing : Entries) {
        if (existing && *existing == added) {
            existing = std::move(entry);
            replaced = true;
            break;
        }
    }
    if (replaced) {
        Engine::Log::Info(fmt::format("[Cache] {} updated!", Printable(added.Key)));
    } else {
        Engine::Log::Info(fmt::format("[Cache] {} persist!", Printable(added.Key)));
        Entries.push_back(std::move(entry));
    }
    added.Touch();
    Dirty = true;
    return true;
}

std::shared_ptr<CacheEntry> CacheJournal::Get(std::string_view key) const {
    for (const auto& entry : Entries) {
        if (entry && entry->Key == key) return entry;
    }
    return nullptr;
}

void CacheJournal::Purge(std::string_view key) {
    for (const auto& entry : Entries) {
        if (entry && entry->Key == key) {
            Engine::Log::Info(fmt::format("[Cache] {} purge!", Printable(entry->Key)));
            entry->Purge();
        }
    }
    Dirty = true;
}

void CacheJournal::Clear(bool force, std::int64_t nowMilliseconds) {
    // Counting down lets an erase at i shift just the entries already visited. With size 3, i runs
    // 2, 1, 0; an empty list never enters the loop.
    for (std::size_t i = Entries.size(); i-- > 0;) {
        std::shared_ptr<CacheEntry> entry = Entries[i];
        if (!entry) {
            Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(i));
            Dirty = true;
            continue;
        }
        // Without force the comparison is strict: a TTL of 1000 stays at time 1000 and goes at
        // 1001.
        if (!force && !entry->IsExpired(nowMilliseconds)) continue;
        bool cleared = false;
        if (!entry->IsValidKey()) {
            LogRefused(*entry);
        } else {
            // A std::exception counts as not cleared, so the entry stays and the sweep goes on to
            // the next one.
            try {
                cleared = entry->Clear();
            } catch (const std::exception& error) {
                Engine::Log::Exception("[Cache] " + Printable(entry->Key), error);
            }
        }
        if (cleared) {
            Engine::Log::Info(fmt::format("[Cache] {} removed!", Printable(entry->Key)));
            Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(i));
            Dirty = true;
        } else {
            Engine::Log::Warning(fmt::format("[Cache] {} failed to remove!", Printable(entry->Key)));
        }
    }
}

bool CacheJournal::DropInvalidEntries() {
    bool dropped = false;
    for (std::size_t i = Entries.size(); i-- > 0;) {
        const auto& entry = Entries[i];
        if (entry && entry->IsValidKey()) continue;
        // Logged before the erase, since entry refers to the vector slot that the erase overwrites
        // or destroys.
        if (entry) LogRefused(*entry);
        Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
    }
    return dropped;
}

std::shared_ptr<CacheJournal> CacheJournal::FromJson(std::string_view text) {
    RegisterEntryTypes();
    return std::make_shared<CacheJournal>(Core::Json::Json::Deserialize<CacheJournal>(text));
}

std::string CacheJournal::ToJson(bool indented) const {
    RegisterEntryTypes();
    return Core::Json::Json::Serialize(
        *this, indented ? Core::Json::Formatting::Indented : Core::Json::Formatting::None);
}

}  // namespace Core::Cache
