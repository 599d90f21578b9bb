#pragma once

#include <string>

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"

namespace Core::Localization {

// A reference to a text asset (a localization table), written as its GUID.
class TextAssetReference final : public Core::Common::AssetReference<std::string> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<TextAssetReference>;
};

}  // namespace Core::Localization
