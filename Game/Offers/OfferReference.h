#pragma once

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"

namespace Game::Offers {

// The asset kind of an offer reference: an offer config. A type of its own, so records and
// requirements that name an offer need no config header.
struct OfferConfigAsset final {};

// The identity of an offer: its config's GUID, whichever id it is registered under. Written as
// the bare GUID string.
class OfferReference final : public Core::Common::AssetReference<OfferConfigAsset> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<OfferReference>;
};

}  // namespace Game::Offers
