#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/RechargeableConfig.h"
#include "Core/Items/RechargeableProfile.h"

namespace Core::Items {

// Base of the item providers: the records live in the ItemProfile the subclass names, made
// on first use by every check, read through a pack type, and apply.
class AbstractItemProvider : public Core::Interface::Items::IItemProvider {
public:
    using ItemReference = Core::Interface::Items::ItemReference;
    using PackPtr = Core::Interface::Items::PackPtr;

    // Where the provider keeps its records.
    virtual std::shared_ptr<ItemProfile> Profile() = 0;
    // Where the refill records of recharged packs live; none by default.
    virtual std::shared_ptr<RechargeableProfile> RechargeProfile() { return nullptr; }
    // The refill rules the provider registers when the profile loads.
    virtual std::vector<RechargeableConfig> Rechargeables() const { return {}; }

    std::vector<ItemReference> Consumable() const override { return {}; }
    std::vector<ItemReference> Unlimited() const override { return {}; }
    std::vector<ItemReference> Permanent() const override { return {}; }
    std::vector<ItemReference> Untracked() const override { return {}; }

    PackPtr Current(const std::type_info& kind, const ItemReference& reference) override;
    PackPtr Get(const std::type_info& kind, const ItemReference& reference) override;
    bool Check(const Core::Interface::Items::IPack& pack, bool negate) override;
    bool Apply(const Core::Interface::Items::IPack& pack) override;
    // A type that is no pack kind of the profile throws Core::Common::KeyNotFoundException.
    std::shared_ptr<ItemRecord> Fetch(const std::type_info& kind, const ItemReference& reference) override;
    using IItemProvider::Get;
};

}  // namespace Core::Items
