#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Json/JsonConverterPolymorphicList.h"

namespace Core::Items {

// Base of every item configuration asset: the items a module declares and the grant of a
// new profile (packs of any kind, tagged with "__type").
class AbstractItemConfig {
public:
    virtual ~AbstractItemConfig() = default;

    std::vector<Core::Interface::Items::ItemReference> Items;
    std::vector<Core::Interface::Items::PackPtr> InitialItems;

    template <class V>
    void Describe(V& v) {
        v("Items", Items);
        v("InitialItems", InitialItems, Core::Json::JsonConverterPolymorphicList());
    }
};

}  // namespace Core::Items
