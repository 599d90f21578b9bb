#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common/Assets/IAtlasProvider.h"

namespace Core::Common {

// Serves every atlas among a live-ops content's atlas locations by loading it through the
// asset system; the load is released once the callbacks have the atlas, so the provider
// keeps nothing alive of its own.
class AtlasProvider : public IAtlasProvider {
public:
    static constexpr std::string_view ATLAS_EXTENSION = ".spriteatlas";
    // The asset kind atlases are loaded as.
    static constexpr std::string_view AtlasType = "spriteatlas";

    // Keeps the locations that end with ".spriteatlas", without the extension, in order.
    AtlasProvider(std::string id, const std::vector<std::string>& locations);

    std::string ToString() const override { return _id; }
    const std::string& ID() const override { return _id; }
    bool CanProvide(const std::string& atlas) const override;
    void Provide(const std::string& atlas, SpriteAtlasManager::AtlasCallback callback) override;
    void Provide(const std::string& atlas, std::vector<SpriteAtlasManager::AtlasCallback> callbacks) override;

    // The first kept location that ends with "/" and the atlas name.
    std::optional<std::string> GetLocation(std::string_view atlas) const;
    const std::vector<std::string>& Locations() const { return _locations; }

private:
    std::string _id;
    std::vector<std::string> _locations;
};

}  // namespace Core::Common
