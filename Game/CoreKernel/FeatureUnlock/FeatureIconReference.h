#pragma once

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Engine/Render/Sprite.h"

namespace Game::CoreKernel::FeatureUnlock {

// The icon of a feature (a sprite), written as its GUID.
class FeatureIconReference final : public Core::Common::AssetReference<Engine::Render::Sprite> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<FeatureIconReference>;
};

}  // namespace Game::CoreKernel::FeatureUnlock
