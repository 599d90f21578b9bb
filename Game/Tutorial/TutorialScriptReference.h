#pragma once

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"

namespace Game::Tutorial {

// The asset kind of a tutorial reference: the tutorial's descriptor. A complete type of its
// own, so the reference (and the profile that stores it) needs no descriptor header.
struct TutorialScriptAsset final {};

// The identity of one tutorial: its descriptor's GUID. Written as the bare GUID string; two
// references are equal when their GUID strings are.
class TutorialScriptReference final : public Core::Common::AssetReference<TutorialScriptAsset> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<TutorialScriptReference>;
};

}  // namespace Game::Tutorial
