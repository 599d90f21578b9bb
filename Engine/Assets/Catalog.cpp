/*
 * Turns a JSON catalog into an in-memory index and answers where a key lives. LoadFile reads the
 * text and takes the file's folder as the base, and Parse filters the entries and hands them to
 * the constructor, which builds the lookup maps. Locate then reads those maps and joins the base
 * folder with the entry's path. The maps hold positions in the entry list, so that list must not
 * be reordered or shrunk after construction.
 */
#include "Engine/Assets/Catalog.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine::Assets {

Catalog::Catalog(std::string locatorId, std::string baseFolder, std::vector<CatalogEntry> entries)
    : _locatorId(std::move(locatorId)), _baseFolder(std::move(baseFolder)), _entries(std::move(entries)) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // With a repeated GUID the first entry wins, since emplace leaves an existing key alone.
        // An address may repeat, and each of its entries is kept.
        if (!_entries[i].guid.empty()) _byGuid.emplace(_entries[i].guid, i);
        if (!_entries[i].address.empty()) _byAddress.emplace(_entries[i].address, i);
    }
}

std::shared_ptr<Catalog> Catalog::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = fmt::format("Catalog not found: {}", path);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto folder = std::filesystem::path(path).parent_path().string();
    return Parse(path, folder, text.str(), error);
}

std::shared_ptr<Catalog> Catalog::Parse(const std::string& locatorId, const std::string& baseFolder,
                                        const std::string& json, std::string* error) {
    // Catalogs are flat; a deep document is refused before it is walked.
    nlohmann::json parsed;
    try {
        // Throwing from the callback ends the parse early; the catch below turns it into a null
        // value, which is then reported as an invalid catalog.
        parsed = nlohmann::json::parse(json, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > 16) throw std::runtime_error("catalog nested too deep");
            return true;
        });
    } catch (const std::exception&) {
        parsed = nlohmann::json();
    }
    if (!parsed.is_object() || !parsed.contains("entries") || !parsed["entries"].is_array()) {
        if (error) *error = fmt::format("Invalid catalog: {}", locatorId);
        return nullptr;
    }
    std::vector<CatalogEntry> entries;
    for (auto& item : parsed["entries"]) {
        if (!item.is_object()) continue;
        // A field that is absent or not a string reads as empty, so one bad field does not throw.
        auto text = [&](const char* name) {
            auto it = item.find(name);
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        CatalogEntry entry{text("guid"), text("address"), text("type"), text("path")};
        // Without a GUID or an address no lookup could reach the entry.
        if (entry.guid.empty() && entry.address.empty()) continue;
        // Bundles may come from a content server: an entry never points outside its folder.
        std::filesystem::path relative(entry.path);
        bool escapes = relative.is_absolute() || entry.path.empty();
        // Any ".." part refuses the entry, even one that would stay inside: "a/../b.txt" is
        // dropped too.
        for (auto& part : relative)
            if (part == "..") escapes = true;
        if (escapes) continue;
        entries.push_back(std::move(entry));
    }
    return std::make_shared<Catalog>(locatorId, baseFolder, std::move(entries));
}

bool Catalog::Locate(const std::string& key, const std::string& type, ResourceLocation& out) const {
    // Fills `out` only on a match, so a failed Locate leaves the caller's value as it was.
    auto matches = [&](std::size_t index) {
        const auto& entry = _entries[index];
        if (!type.empty() && entry.type != type) return false;
        out.key = key;
        out.guid = entry.guid;
        out.address = entry.address;
        out.type = entry.type;
        out.internalId = (std::filesystem::path(_baseFolder) / entry.path).string();
        out.locatorId = _locatorId;
        return true;
    };
    // A GUID hit of the wrong type does not end the search; the key is still tried as an address.
    if (auto it = _byGuid.find(key); it != _byGuid.end() && matches(it->second)) return true;
    auto [begin, end] = _byAddress.equal_range(key);
    // Entries may share an address and differ in type, so each is tried until one fits.
    for (auto it = begin; it != end; ++it)
        if (matches(it->second)) return true;
    return false;
}

}  // namespace Engine::Assets
