#pragma once

#include <vector>

#include "Core/Common/AssetReferences/AssetReferenceBase.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Common {

// A list of untyped references as a JSON array of their GUID strings, in list order.
// Reading replaces the list: JSON null leaves it empty, otherwise each element's text
// becomes a new reference (null elements a reference without a GUID). Attach it to a
// member: v("Views", _views, JsonConverterAssetReferenceList()).
class JsonConverterAssetReferenceList {
public:
    void WriteJson(Core::Json::JsonWriter& writer, const std::vector<AssetReferenceBase>& value) const;
    void ReadJson(const Core::Json::JsonReader& reader, std::vector<AssetReferenceBase>& value) const;
};

}  // namespace Core::Common
