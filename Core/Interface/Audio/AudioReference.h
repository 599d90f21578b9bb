#pragma once

#include <string>
#include <utility>

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"

namespace Core::Interface::Audio {

class AudioAsset;

// The reference of a sound or music asset by GUID; the type of every configured sound field,
// written to JSON as its GUID string.
class AudioReference final : public Core::Common::AssetReference<AudioAsset> {
public:
    using JsonConverterType = Core::Common::JsonConverterAssetReference<AudioReference>;

    AudioReference() = default;
    explicit AudioReference(std::string guid) : AssetReference(std::move(guid)) {}
    explicit AudioReference(const Core::Common::SnapshotEntries& entries) : AssetReference(entries) {}
};

}  // namespace Core::Interface::Audio
