#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"

namespace Core::Items {
class ItemRecord;
}

namespace Core::Interface::Items {

// An owner of items: it keeps their records and checks and applies packs of them. The item
// manager finds the provider of an item by its reference. Pack kinds are named by their
// class's type_info (typeid(ConsumablePack)).
class IItemProvider {
public:
    virtual ~IItemProvider() = default;

    // The items the provider owns.
    virtual std::vector<ItemReference> Items() const = 0;
    // The owned items by kind, for the developer cheats.
    virtual std::vector<ItemReference> Consumable() const = 0;
    virtual std::vector<ItemReference> Unlimited() const = 0;
    virtual std::vector<ItemReference> Permanent() const = 0;
    // Owned items whose transactions analytics does not report.
    virtual std::vector<ItemReference> Untracked() const = 0;

    // The item's current pack of that kind without making a record: a pack made from the
    // reference alone when there is none.
    virtual PackPtr Current(const std::type_info& kind, const ItemReference& reference) = 0;
    template <class T>
    std::shared_ptr<T> Get(const ItemReference& reference) {
        return std::dynamic_pointer_cast<T>(Current(typeid(T), reference));
    }
    // The item's current pack of that kind, through its record (made on first use).
    virtual PackPtr Get(const std::type_info& kind, const ItemReference& reference) = 0;
    // Whether the pack (negated, when asked) may be applied.
    virtual bool Check(const IPack& pack, bool negate) = 0;
    // True when something was applied.
    virtual bool Apply(const IPack& pack) = 0;
    // The item's record of that kind, made on first use.
    virtual std::shared_ptr<Core::Items::ItemRecord> Fetch(const std::type_info& kind,
                                                           const ItemReference& reference) = 0;
    // The provider's class name, as the cheats list it.
    virtual std::string Name() const = 0;
};

}  // namespace Core::Interface::Items
