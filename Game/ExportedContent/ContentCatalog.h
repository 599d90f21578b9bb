#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common/Assets/IResourceLocatorDetails.h"
#include "Engine/Assets/ResourceLocation.h"

namespace Game::ExportedContent {

// One location of a campaign's catalog. A bundle ("bundle") lives on the content server
// under "$CDN_{kind}$/..." and lists the files of its folder; any other asset names a file
// inside the bundles it depends on.
struct ContentCatalogEntry {
    std::string key;
    std::string type;
    std::string internalId;
    std::vector<std::string> dependencies;
    std::string hash;
    std::vector<std::string> files;

    template <class V>
    void Describe(V& v) {
        v("key", key);
        v("type", type);
        v("internalId", internalId);
        v("dependencies", dependencies);
        v("hash", hash);
        v("files", files);
    }
};

// A campaign's downloaded catalog as a resource locator that knows its locations'
// dependencies. The text comes from the content server: it is refused (null, with the
// reason) when it is no catalog, names too many locations, or names a file outside its
// bundles or a bundle outside this kind's content server.
class ContentCatalog final : public Engine::Assets::IResourceLocator,
                             public Core::Common::IResourceLocatorDetails {
public:
    static constexpr std::size_t MaxEntries = 1000;
    static constexpr std::size_t MaxFiles = 1000;

    static std::shared_ptr<ContentCatalog> Parse(std::string locatorId, std::string_view kind,
                                                 std::string_view text, std::string& error);

    const std::string& LocatorId() const override { return _locatorId; }
    bool Locate(const std::string& key, const std::string& type,
                Engine::Assets::ResourceLocation& out) const override;
    std::vector<std::string> Keys() const override;
    const std::vector<Engine::Assets::ResourceLocation>* Dependencies(
        const Engine::Assets::ResourceLocation& location) const override;

    // Every location of the key, in catalog order.
    std::vector<Engine::Assets::ResourceLocation> Locations(std::string_view key) const;
    const ContentCatalogEntry* Bundle(std::string_view key) const;
    const std::vector<ContentCatalogEntry>& Entries() const { return _entries; }

    // A relative path that stays where it is joined: not empty, not absolute, no "..", no
    // back-slash and no drive or scheme colon.
    static bool IsInsidePath(std::string_view path);

private:
    Engine::Assets::ResourceLocation LocationOf(std::size_t index) const;

    std::string _locatorId;
    std::vector<ContentCatalogEntry> _entries;
    std::vector<std::vector<Engine::Assets::ResourceLocation>> _dependencies;
};

}  // namespace Game::ExportedContent
