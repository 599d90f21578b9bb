#pragma once

#include <string>

namespace Engine::Assets {

// Where one asset lives: its key (GUID or address), its kind, and the internal id the
// loader opens (a file path, or an address inside a bundle folder).
struct ResourceLocation {
    std::string key;
    std::string guid;
    std::string address;
    std::string type;
    std::string internalId;
    std::string locatorId;
};

// Answers where a key lives; catalogs are locators, and so may be code.
class IResourceLocator {
public:
    virtual ~IResourceLocator() = default;
    virtual const std::string& LocatorId() const = 0;
    // Type "" matches any kind.
    virtual bool Locate(const std::string& key, const std::string& type, ResourceLocation& out) const = 0;
};

}  // namespace Engine::Assets
