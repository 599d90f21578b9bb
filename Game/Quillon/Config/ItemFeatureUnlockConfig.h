#pragma once

#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockConfig.h"

namespace Game::Quillon {

// The unlock of a feature that is an item (a booster): its id is the item's GUID.
class ItemFeatureUnlockConfig final : public Game::CoreKernel::FeatureUnlock::FeatureUnlockConfig {
public:
    ItemFeatureUnlockConfig() = default;
    explicit ItemFeatureUnlockConfig(Core::Interface::Items::ItemReference item) : _item(std::move(item)) {}

    const Core::Interface::Items::ItemReference& Item() const { return _item; }
    std::string ID() const override { return _item.AssetGUID(); }
    // "Item " and the item's name, or its GUID when the name is blank.
    std::string ToString() const override;

    template <class V>
    void Describe(V& v) {
        v("Item", _item);
        FeatureUnlockConfig::Describe(v);
    }

private:
    Core::Interface::Items::ItemReference _item;
};

}  // namespace Game::Quillon
