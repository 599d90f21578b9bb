/*
 * Converts atlased sprite references to and from a single "guid:name" text. Both directions must
 * agree on the separator and on exactly two parts.
 */
#include "Core/Common/Assets/JsonConverterAssetReferenceAtlasedSprite.h"

#include <string>
#include <vector>

#include "Engine/Log/Log.h"

namespace Core::Common {

void JsonConverterAssetReferenceAtlasedSprite::Serialize(const AssetReferenceAtlasedSprite& value,
                                                         Core::Json::JsonWriter& writer) const {
    // Without a GUID there is nothing to address, so null is written even when a sprite name is
    // set.
    if (!value.HasGuid()) {
        writer.Null();
        return;
    }
    writer.String(value.AssetGUID() + ":" + value.SubObjectName().value_or(std::string()));
}

AssetReferenceAtlasedSprite JsonConverterAssetReferenceAtlasedSprite::Deserialize(
    std::string_view text) const {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last part is closed too. "g1:icon" gives "g1" and
    // "icon"; "g1:" still gives two parts, the second empty; "g1" gives one and is rejected.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ':') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() != 2) {
        Engine::Log::Error("Error during parsing AssetReferenceAtlasedSprite");
        return AssetReferenceAtlasedSprite(std::string());
    }
    return AssetReferenceAtlasedSprite(std::string(parts[0]), std::string(parts[1]));
}

}  // namespace Core::Common
