#pragma once

#include <string>

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Core/Interface/Items/Item.h"

namespace Core::Interface::Items {

// The identity of an item everywhere: equal by GUID text, hashed by it, written as the bare
// GUID string. The name (AssetName) travels with references made from the configured item;
// one made from a bare GUID has none.
class ItemReference final : public Core::Common::AssetReference<Item> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<ItemReference>;

    ItemReference(std::string guid, std::string name) : AssetReference(std::move(guid)) {
        SetAssetName(std::move(name));
    }

    friend bool operator==(const ItemReference& a, const ItemReference& b) { return a.Guid() == b.Guid(); }
};

inline ItemReference Item::Reference() const {
    return ItemReference(_guid, _name);
}

}  // namespace Core::Interface::Items
