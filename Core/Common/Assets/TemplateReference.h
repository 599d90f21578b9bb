#pragma once

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Engine/Scene/GameObject.h"

namespace Core::Common {

// The reference of a scene-object template: a view, window, widget or fly item.
class TemplateReference final : public AssetReference<Engine::Scene::GameObject> {
public:
    using JsonConverterType = JsonConverterAssetReference<TemplateReference>;

    TemplateReference() = default;
    explicit TemplateReference(std::string guid) : AssetReference(std::move(guid)) {}
    explicit TemplateReference(const SnapshotEntries& entries) : AssetReference(entries) {}
};

}  // namespace Core::Common
