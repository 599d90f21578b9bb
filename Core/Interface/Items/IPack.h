#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Interface::Items {

// An amount of one item in one kind (consumable, transient, unlimited, permanent,
// recharged). Packs are values behind shared pointers: no operation changes a pack it is
// given.
class IPack : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~IPack() override = default;

    virtual const ItemReference& Reference() const = 0;
    // True when the pack changes nothing.
    virtual bool Empty() const = 0;
    // True with the combined pack in `result` when `pack` is of exactly this kind and item
    // (and the sum stays in range); false with no result otherwise.
    virtual bool Merge(const std::shared_ptr<const IPack>& pack, std::shared_ptr<IPack>& result) const = 0;
    virtual std::shared_ptr<IPack> Clone() const = 0;
    // "coins:5" and the like, for logs and messages.
    virtual std::string ToString() const = 0;
};

using PackPtr = std::shared_ptr<IPack>;
using ConstPackPtr = std::shared_ptr<const IPack>;

}  // namespace Core::Interface::Items
