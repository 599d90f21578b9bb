/*
 * Turns catalog text into a checked, searchable list of asset locations. Parse is where entries
 * are validated, and it fills the entries and their resolved dependencies before handing the
 * catalog out; the lookups are const and scan the entries in catalog order. Keys may repeat, so
 * some lookups return the first match and others collect them all.
 */
#include "Game/ExportedContent/ContentCatalog.h"

#include <exception>

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Engine/Device/DataFolder.h"

namespace Game::ExportedContent {

namespace {

struct CatalogDocument {
    std::vector<ContentCatalogEntry> entries;
    template <class V>
    void Describe(V& v) {
        v("entries", entries);
    }
};

constexpr std::string_view BundleType = "bundle";

}  // namespace

bool ContentCatalog::IsInsidePath(std::string_view path) {
    if (path.empty() || path.size() > 1024 || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Checks each part between slashes. The bound includes path.size() so that a trailing slash is
    // caught: for "a/" the second pass starts at 2, finds an empty part and refuses the path.
    // "a/b" ends with start at 4, past its size of 3.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return Engine::Device::DataFolder::IsSafeRelativePath(path);
}

// Refuses the whole catalog at the first bad entry, setting error and returning null; on success
// error is left as it was. The checks run before anything is moved into the catalog, so a partly
// valid one never gets out.
std::shared_ptr<ContentCatalog> ContentCatalog::Parse(std::string locatorId, std::string_view kind,
                                                      std::string_view text, std::string& error) {
    CatalogDocument document;
    try {
        document = Core::Json::Json::Deserialize<CatalogDocument>(text);
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
    if (document.entries.empty()) {
        error = "no locations";
        return nullptr;
    }
    if (document.entries.size() > MaxEntries) {
        error = fmt::format("more than {} locations", MaxEntries);
        return nullptr;
    }
    // For kind "demo" the required prefix is "$CDN_demo$/", and the rest of the id must itself be
    // a plain path.
    const std::string server = fmt::format("$CDN_{}$/", kind);
    for (const auto& entry : document.entries) {
        if (entry.key.empty() || entry.key.size() > 1024) {
            error = "a location without a key";
            return nullptr;
        }
        if (entry.type == BundleType) {
            // The prefix test has to come first: substr throws when its start lies beyond the end
            // of a shorter id.
            const bool onServer = entry.internalId.starts_with(server) &&
                                  IsInsidePath(std::string_view(entry.internalId).substr(server.size()));
            if (!onServer || !IsInsidePath(entry.key) || entry.files.size() > MaxFiles) {
                // The key comes from the downloaded text, so at most 256 characters of it go into
                // the message.
                error = fmt::format("bundle '{}' is not on the content server", entry.key.substr(0, 256));
                return nullptr;
            }
            for (const auto& file : entry.files) {
                if (!IsInsidePath(file)) {
                    error =
                        fmt::format("bundle '{}' names a file outside its folder", entry.key.substr(0, 256));
                    return nullptr;
                }
            }
        } else if (!IsInsidePath(entry.internalId)) {
            error = fmt::format("'{}' names a file outside its bundles", entry.key.substr(0, 256));
            return nullptr;
        }
    }
    auto catalog = std::shared_ptr<ContentCatalog>(new ContentCatalog());
    catalog->_locatorId = std::move(locatorId);
    catalog->_entries = std::move(document.entries);
    // _dependencies runs parallel to _entries: element i holds the resolved locations for entry i.
    catalog->_dependencies.resize(catalog->_entries.size());
    for (std::size_t i = 0; i < catalog->_entries.size(); ++i) {
        // A dependency is a key, and each entry with that key is added, whatever its type. If two
        // entries share the key "shared", both are listed; a key that matches no entry adds
        // nothing and raises no error. The locator id and entries must already be set, as
        // LocationOf reads both.
        for (const auto& dependency : catalog->_entries[i].dependencies) {
            for (std::size_t j = 0; j < catalog->_entries.size(); ++j)
                if (catalog->_entries[j].key == dependency)
                    catalog->_dependencies[i].push_back(catalog->LocationOf(j));
        }
    }
    return catalog;
}

// The index is not checked, so callers must pass one below _entries.size().
Engine::Assets::ResourceLocation ContentCatalog::LocationOf(std::size_t index) const {
    const auto& entry = _entries[index];
    return {entry.key, "", entry.key, entry.type, entry.internalId, _locatorId};
}

bool ContentCatalog::Locate(const std::string& key, const std::string& type,
                            Engine::Assets::ResourceLocation& out) const {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // An empty type matches any type, in which case the first entry with the key wins. When
        // nothing matches, out is left unchanged.
        if (_entries[i].key != key || (!type.empty() && _entries[i].type != type)) continue;
        out = LocationOf(i);
        return true;
    }
    return false;
}

std::vector<std::string> ContentCatalog::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _entries) keys.push_back(entry.key);
    return keys;
}

// The location must come from this locator and match in key, type and internal id, since a key
// alone may be shared. Null stands for a foreign or unknown location as well as for one without
// dependencies. The pointer refers to the catalog's own storage and is valid only while the
// catalog lives.
const std::vector<Engine::Assets::ResourceLocation>* ContentCatalog::Dependencies(
    const Engine::Assets::ResourceLocation& location) const {
    if (location.locatorId != _locatorId) return nullptr;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].key == location.key && _entries[i].type == location.type &&
            _entries[i].internalId == location.internalId)
            return _dependencies[i].empty() ? nullptr : &_dependencies[i];
    }
    return nullptr;
}

std::vector<Engine::Assets::ResourceLocation> ContentCatalog::Locations(std::string_view key) const {
    std::vector<Engine::Assets::ResourceLocation> locations;
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].key == key) locations.push_back(LocationOf(i));
    return locations;
}

// Passes over assets of other types that share the key. The result points into _entries, so the
// caller must keep the catalog alive while using it.
const ContentCatalogEntry* ContentCatalog::Bundle(std::string_view key) const {
    for (const auto& entry : _entries)
        if (entry.key == key && entry.type == BundleType) return &entry;
    return nullptr;
}

}  // namespace Game::ExportedContent
