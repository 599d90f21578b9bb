#pragma once

#include <string>

#include "Core/Interface/Items/PermanentStatus.h"
#include "Core/Items/Pack.h"

namespace Core::Items {

// Sets the status flags of an item that is owned or not (avatars, frames, passes). Made from
// a reference alone it is empty (Unacquired with Unobtained, 5); read from JSON without
// "Status" it holds 0, which is not empty.
class PermanentPack final : public Pack {
public:
    using Status_t = Core::Interface::Items::PermanentStatus;

    PermanentPack() = default;
    explicit PermanentPack(Core::Interface::Items::ItemReference reference,
                           Status_t status = Status_t::Unacquired | Status_t::Unobtained)
        : Pack(std::move(reference)), _status(status) {}

    Status_t Status() const { return _status; }

    // One flag of each pair: Acquired when either has it, Obtained likewise.
    static Status_t MergeStatus(Status_t a, Status_t b);

    bool Empty() const override { return _status == (Status_t::Unacquired | Status_t::Unobtained); }
    bool Merge(const Core::Interface::Items::ConstPackPtr& pack,
               Core::Interface::Items::PackPtr& result) const override;
    Core::Interface::Items::PackPtr Clone() const override;
    std::string ToString() const override;

    template <class V>
    void Describe(V& v) {
        Pack::Describe(v);
        v("Status", _status);
    }

private:
    Status_t _status = static_cast<Status_t>(0);
};

}  // namespace Core::Items
