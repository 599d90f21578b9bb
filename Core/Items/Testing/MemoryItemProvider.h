#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/RechargeableProfile.h"

namespace Core::Items::Testing {

// Keeps the items it is given in a profile of its own, in memory. The kind lists are the
// test's to fill; failApply makes every grant throw, as a full disk would.
class MemoryItemProvider final : public AbstractItemProvider {
public:
    MemoryItemProvider(std::string name, std::vector<ItemReference> items)
        : _name(std::move(name)), _items(std::move(items)) {}

    std::shared_ptr<ItemProfile> Profile() override { return profile; }
    std::shared_ptr<RechargeableProfile> RechargeProfile() override { return recharge; }
    std::vector<ItemReference> Items() const override { return _items; }
    std::vector<ItemReference> Consumable() const override { return consumable; }
    std::vector<ItemReference> Unlimited() const override { return unlimited; }
    std::string Name() const override { return _name; }
    bool Apply(const Core::Interface::Items::IPack& pack) override {
        if (failApply) throw std::runtime_error("disk full");
        return AbstractItemProvider::Apply(pack);
    }

    std::shared_ptr<ItemProfile> profile = std::make_shared<ItemProfile>();
    std::shared_ptr<RechargeableProfile> recharge;
    std::vector<ItemReference> consumable;
    std::vector<ItemReference> unlimited;
    bool failApply = false;

private:
    std::string _name;
    std::vector<ItemReference> _items;
};

}  // namespace Core::Items::Testing
