#pragma once

#include <memory>

#include "Core/Interface/Items/PermanentStatus.h"
#include "Core/Items/ItemRecord.h"

namespace Core::Items {

// The status flags of a permanent item; 0 when never applied. Flags once set stay set
// through any pack; only the developer cheat writes a status directly (SetStatus).
class PermanentRecord final : public ItemRecord {
public:
    using Status_t = Core::Interface::Items::PermanentStatus;

    PermanentRecord() = default;
    explicit PermanentRecord(Core::Interface::Items::ItemReference reference)
        : ItemRecord(std::move(reference)) {}

    Status_t Status() const { return _status; }
    bool SetStatus(Status_t status) { return Set(_status, status); }

    bool Check(const Core::Interface::Items::IPack& pack, bool negate) const override;
    bool Apply(const Core::Interface::Items::IPack& pack) override;
    Core::Interface::Items::PackPtr ToPack() const override;
    std::shared_ptr<ItemRecord> Snapshot() const override { return std::make_shared<PermanentRecord>(*this); }
    void Restore(const ItemRecord& snapshot) override {
        Set(_status, static_cast<const PermanentRecord&>(snapshot)._status);
    }

    template <class V>
    void Describe(V& v) {
        ItemRecord::Describe(v);
        v("Status", _status);
    }

private:
    Status_t _status = static_cast<Status_t>(0);
};

}  // namespace Core::Items
