#pragma once

#include <string>
#include <string_view>

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/AssetReferenceBase.h"
#include "Core/Json/JsonConverter.h"

namespace Core::Common {

// A reference as its GUID string; a reference without a GUID as JSON null, and JSON null
// reads as no value (the member keeps its missing reference). The text is not validated:
// a bad GUID shows only when the reference is used.
//
// JsonConverterAssetReference<ItemReference> is the converter typed references name;
// JsonConverterAssetReference<> is the same form for the untyped reference, attached to
// single members: v("Icon", _icon, JsonConverterAssetReference<>()).
template <class TReference = AssetReferenceBase>
class JsonConverterAssetReference : public Core::Json::JsonConverter<TReference> {
public:
    void Serialize(const TReference& value, Core::Json::JsonWriter& writer) const override {
        if (value.HasGuid()) {
            writer.String(value.AssetGUID());
        } else {
            writer.Null();
        }
    }
    TReference Deserialize(std::string_view text) const override { return TReference(std::string(text)); }
};

}  // namespace Core::Common
