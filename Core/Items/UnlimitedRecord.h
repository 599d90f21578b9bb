#pragma once

#include <cstdint>
#include <memory>

#include "Core/Items/ItemRecord.h"

namespace Core::Items {

// The unix second (game clock) at which unlimited use of the item ends; 0 when never
// granted. Its pack is the time left from now.
class UnlimitedRecord final : public ItemRecord {
public:
    UnlimitedRecord() = default;
    explicit UnlimitedRecord(Core::Interface::Items::ItemReference reference)
        : ItemRecord(std::move(reference)) {}

    std::int64_t Timestamp() const { return _timestamp; }
    // Seconds left from now, not below 0.
    std::int64_t Duration() const;

    bool Check(const Core::Interface::Items::IPack& pack, bool negate) const override;
    bool Apply(const Core::Interface::Items::IPack& pack) override;
    Core::Interface::Items::PackPtr ToPack() const override;
    std::shared_ptr<ItemRecord> Snapshot() const override { return std::make_shared<UnlimitedRecord>(*this); }
    void Restore(const ItemRecord& snapshot) override {
        Set(_timestamp, static_cast<const UnlimitedRecord&>(snapshot)._timestamp);
    }

    template <class V>
    void Describe(V& v) {
        ItemRecord::Describe(v);
        v("Timestamp", _timestamp);
    }

private:
    std::int64_t _timestamp = 0;
};

}  // namespace Core::Items
