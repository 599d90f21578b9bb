#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/ResourceLocation.h"

namespace Engine::Assets {

struct CatalogEntry {
    std::string guid;
    std::string address;
    std::string type;
    std::string path;  // relative to the catalog's folder
};

// A catalog file: {"entries": [{"guid": "...", "address": "...", "type": "...", "path": "..."}]}.
// A folder with its own catalog stands in for a remote bundle.
class Catalog final : public IResourceLocator {
public:
    Catalog(std::string locatorId, std::string baseFolder, std::vector<CatalogEntry> entries);

    // Reads a catalog file; null with the reason in `error` when it cannot be read.
    static std::shared_ptr<Catalog> LoadFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Catalog> Parse(const std::string& locatorId, const std::string& baseFolder,
                                          const std::string& json, std::string* error = nullptr);

    const std::string& LocatorId() const override { return _locatorId; }
    bool Locate(const std::string& key, const std::string& type, ResourceLocation& out) const override;
    const std::vector<CatalogEntry>& Entries() const { return _entries; }
    const std::string& BaseFolder() const { return _baseFolder; }

private:
    std::string _locatorId;
    std::string _baseFolder;
    std::vector<CatalogEntry> _entries;
    std::unordered_map<std::string, std::size_t> _byGuid;
    std::unordered_multimap<std::string, std::size_t> _byAddress;
};

}  // namespace Engine::Assets
