#pragma once

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Game/Interface/Levels/ILevelData.h"

namespace Game::Interface::Levels {

// A level asset in the asset catalog, by GUID; written as the bare GUID string.
class LevelConfigReference final : public Core::Common::AssetReference<ILevelData> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<LevelConfigReference>;
};

}  // namespace Game::Interface::Levels
