/*
 * Maps a list of references to a JSON array and back, one element per reference, so positions
 * survive the round trip. Only the GUID is carried; sub-object and asset names are not written.
 */
#include "Core/Common/AssetReferences/JsonConverterAssetReferenceList.h"

#include <string>

namespace Core::Common {

void JsonConverterAssetReferenceList::WriteJson(Core::Json::JsonWriter& writer,
                                                const std::vector<AssetReferenceBase>& value) const {
    writer.StartArray();
    for (const auto& reference : value) {
        // Tests for presence, not for empty text, so an empty GUID stays distinct from the null of
        // a reference without one.
        if (reference.HasGuid()) {
            writer.String(reference.AssetGUID());
        } else {
            writer.Null();
        }
    }
    writer.EndArray();
}

void JsonConverterAssetReferenceList::ReadJson(const Core::Json::JsonReader& reader,
                                               std::vector<AssetReferenceBase>& value) const {
    // Filled aside and moved in last, so an exception while reading leaves the caller's list
    // unchanged.
    std::vector<AssetReferenceBase> list;
    if (!reader.IsNull()) {
        if (!reader.IsArray()) {
            reader.Fail("Error reading JArray from JsonReader. Current JsonReader item is not an array: " +
                        std::string(reader.TokenName()) + ".");
        }
        const std::size_t size = reader.Size();
        list.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            const Core::Json::JsonReader element = reader.Element(i);
            if (element.IsNull()) {
                list.emplace_back();
            } else {
                list.emplace_back(element.ReadString());
            }
        }
    }
    value = std::move(list);
}

}  // namespace Core::Common
