#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Items/ItemReference.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockConfig.h"
#include "Game/Quillon/FeatureUnlock/IPresentableUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {

// A booster ("trick") feature: its id is the booster item's GUID, and its unlock grants
// `Amount` of that booster once the window has closed.
class TrickUnlockConfig final : public Game::CoreKernel::FeatureUnlock::FeatureUnlockConfig,
                                public IPresentableUnlockConfig {
public:
    TrickUnlockConfig() = default;
    TrickUnlockConfig(Core::Interface::Items::ItemReference item, int amount, std::string name,
                      std::string description = {})
        : _item(std::move(item)),
          _amount(amount),
          _name(std::move(name)),
          _description(std::move(description)) {}

    const Core::Interface::Items::ItemReference& Item() const { return _item; }
    int Amount() const { return _amount; }
    std::string ID() const override { return _item.AssetGUID(); }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    // "Trick " and the item's name, or the name key when the item's name is blank.
    std::string ToString() const override;

    template <class V>
    void Describe(V& v) {
        v("Item", _item);
        v("Amount", _amount);
        v("Name", _name);
        v("Description", _description);
        FeatureUnlockConfig::Describe(v);
    }

private:
    Core::Interface::Items::ItemReference _item;
    int _amount = 0;
    std::string _name;
    std::string _description;
};

}  // namespace Game::Quillon::FeatureUnlock
