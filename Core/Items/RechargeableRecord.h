#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Items/ItemRecord.h"
#include "Core/Items/Modification.h"
#include "Core/Items/RechargeType.h"

namespace Core::Items {

// The refill state of one item: the start of the interval now running and the active
// capacity increases and interval decreases.
class RechargeableRecord final : public ItemRecord {
public:
    RechargeableRecord() = default;
    RechargeableRecord(Core::Interface::Items::ItemReference reference, std::int64_t timestamp)
        : ItemRecord(std::move(reference)), _timestamp(timestamp) {}

    std::int64_t Timestamp() const { return _timestamp; }
    void SetTimestamp(std::int64_t value) { Set(_timestamp, value); }
    const std::vector<Modification>& Capacity() const { return _capacity; }
    const std::vector<Modification>& Interval() const { return _interval; }
    // Sums of the lists' amounts.
    std::int64_t CapacityIncrease() const;
    std::int64_t IntervalDecrease() const;
    // Remove the modifications whose time has come; true when any went.
    bool CleanupCapacity() { return Cleanup(_capacity) > 0; }
    bool CleanupInterval() { return Cleanup(_interval) > 0; }

    // Only a recharged pack of this item with amount and period above 0, never negated, that
    // keeps its list's sum in the 32-bit range.
    bool Check(const Core::Interface::Items::IPack& pack, bool negate) const override;
    bool Apply(const Core::Interface::Items::IPack& pack) override;
    Core::Interface::Items::PackPtr ToPack() const override;
    std::shared_ptr<ItemRecord> Snapshot() const override {
        return std::make_shared<RechargeableRecord>(*this);
    }
    void Restore(const ItemRecord& snapshot) override;

    template <class V>
    void Describe(V& v) {
        ItemRecord::Describe(v);
        v("Timestamp", _timestamp);
        v("Capacity", _capacity);
        v("Interval", _interval);
    }

private:
    int Cleanup(std::vector<Modification>& list);
    // The list a recharge type changes; null for another type.
    std::vector<Modification>* ListOf(RechargeType type);
    const std::vector<Modification>* ListOf(RechargeType type) const;

    std::int64_t _timestamp = 0;
    std::vector<Modification> _capacity;
    std::vector<Modification> _interval;
};

}  // namespace Core::Items
