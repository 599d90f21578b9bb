#pragma once

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Engine/Render/FontAsset.h"

namespace Core::Localization {

// A reference to a font asset (catalog kind "font"), written as its GUID.
class FontAssetReference final : public Core::Common::AssetReference<Engine::Render::FontAsset> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<FontAssetReference>;
};

}  // namespace Core::Localization
