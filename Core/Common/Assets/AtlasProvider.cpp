/*
 * Matches atlas names against a fixed list of locations and answers requests by loading the atlas
 * asset. Names are resolved by GetLocation, on which both CanProvide and Provide rely. Each
 * Provide starts a load of its own, passes the result to the callbacks when it ends, and then
 * releases it.
 */
#include "Core/Common/Assets/AtlasProvider.h"

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Log/Log.h"

namespace Core::Common {

using Engine::Assets::AssetHandle;
using Engine::Assets::AssetSystem;

// "ui/icons.spriteatlas" has 20 characters, 12 of them the extension, and is kept as "ui/icons".
AtlasProvider::AtlasProvider(std::string id, const std::vector<std::string>& locations) : _id(std::move(id)) {
    for (const auto& location : locations) {
        if (location.ends_with(ATLAS_EXTENSION))
            _locations.push_back(location.substr(0, location.size() - ATLAS_EXTENSION.size()));
    }
}

// The character before the name must be a slash, so only whole path segments match. For "icons",
// "ui/icons" has "/" at index 8 - 5 - 1 = 2 and fits, while "ui/bigicons" has "g" at index 5 and
// does not.
std::optional<std::string> AtlasProvider::GetLocation(std::string_view atlas) const {
    for (const auto& location : _locations) {
        if (location.size() > atlas.size() && location.ends_with(atlas) &&
            location[location.size() - atlas.size() - 1] == '/')
            return location;
    }
    return std::nullopt;
}

bool AtlasProvider::CanProvide(const std::string& atlas) const {
    // An empty name would otherwise match a location that ends in a slash.
    if (atlas.empty()) return false;
    auto location = GetLocation(atlas);
    return location && !location->empty();
}

void AtlasProvider::Provide(const std::string& atlas, SpriteAtlasManager::AtlasCallback callback) {
    std::vector<SpriteAtlasManager::AtlasCallback> callbacks;
    callbacks.push_back(std::move(callback));
    Provide(atlas, std::move(callbacks));
}

void AtlasProvider::Provide(const std::string& atlas,
                            std::vector<SpriteAtlasManager::AtlasCallback> callbacks) {
    auto location = GetLocation(atlas);
    // The callbacks are dropped unanswered here, so ask CanProvide first.
    if (!location) return;
    auto handle =
        AssetSystem::Instance().LoadAsync(*location + std::string(ATLAS_EXTENSION), std::string(AtlasType));
    handle.OnCompleted([callbacks = std::move(callbacks)](const AssetHandle& done) {
        AssetHandle loaded = done;
        auto result = loaded.Result<SpriteAtlas>();
        for (const auto& callback : callbacks) {
            if (!callback) continue;
            // One failing requester must not keep the atlas from the others.
            try {
                callback(result);
            } catch (const std::exception& error) {
                Engine::Log::Exception("[Sprite Atlas Provider] Atlas callback failed", error);
            }
        }
        // Released also after a failure: a failed load left cached would fail every later
        // request for the atlas.
        if (loaded.IsValid()) AssetSystem::Instance().Release(loaded);
    });
}

}  // namespace Core::Common
