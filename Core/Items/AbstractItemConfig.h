#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/RechargeableConfig.h"
#include "Core/Json/JsonConverterPolymorphicList.h"

namespace Core::Items {

// Base of every item configuration asset: the items a module declares and the grant of a
// new profile (packs of any kind, tagged with "__type"), and the refill rules of some items.
class AbstractItemConfig {
public:
    virtual ~AbstractItemConfig() = default;

    std::vector<Core::Interface::Items::ItemReference> Items;
    std::vector<RechargeableConfig> Rechargeables;
    std::vector<Core::Interface::Items::PackPtr> InitialItems;

    template <class V>
    void Describe(V& v) {
        v("Items", Items);
        v("Rechargeables", Rechargeables);
        v("InitialItems", InitialItems, Core::Json::JsonConverterPolymorphicList());
    }
};

}  // namespace Core::Items
