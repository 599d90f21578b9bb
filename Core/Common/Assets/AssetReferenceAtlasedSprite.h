#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Common/AssetReferences/AssetReferenceBase.h"
#include "Engine/Render/Sprite.h"

namespace Core::Common {

// The catalog's reference to one sprite inside a sprite atlas: the atlas GUID and the
// sprite's name as the sub-object name.
class AssetReferenceAtlasedSprite : public AssetReferenceBase {
public:
    AssetReferenceAtlasedSprite() = default;
    explicit AssetReferenceAtlasedSprite(std::string atlasGuid) : AssetReferenceBase(std::move(atlasGuid)) {}
    AssetReferenceAtlasedSprite(std::string atlasGuid, std::optional<std::string> spriteName)
        : AssetReferenceBase(std::move(atlasGuid), std::move(spriteName)) {}

    const std::type_info& AssetType() const override { return typeid(Engine::Render::Sprite); }
};

}  // namespace Core::Common
