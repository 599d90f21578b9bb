#pragma once

#include <string_view>

#include "Core/Common/Assets/AssetReferenceAtlasedSprite.h"
#include "Core/Json/JsonConverter.h"

namespace Core::Common {

// An atlased sprite as one text: the atlas GUID, ":" and the sprite name. Text that does
// not split into exactly two parts at ":" logs "Error during parsing
// AssetReferenceAtlasedSprite" and reads as a reference with the empty GUID and no sprite.
class JsonConverterAssetReferenceAtlasedSprite
    : public Core::Json::JsonConverter<AssetReferenceAtlasedSprite> {
public:
    void Serialize(const AssetReferenceAtlasedSprite& value, Core::Json::JsonWriter& writer) const override;
    AssetReferenceAtlasedSprite Deserialize(std::string_view text) const override;
};

}  // namespace Core::Common
