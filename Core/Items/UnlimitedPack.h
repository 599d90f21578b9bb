/*
 * Declares the pack whose quantity is a length of time, held as signed 64-bit seconds and
 * described for serialization along with the base pack's members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Items/Pack.h"

namespace Core::Items {

// Unlimited use of the item for "Period" seconds.
class UnlimitedPack final : public Pack {
public:
    UnlimitedPack() = default;
    explicit UnlimitedPack(Core::Interface::Items::ItemReference reference, std::int64_t period = 0)
        : Pack(std::move(reference)), _period(period) {}

    std::int64_t Period() const { return _period; }
    // Stored as given, without a range check.
    void SetPeriod(std::int64_t period) { _period = period; }
    // The verbose period text.
    std::string PeriodTooltip() const;

    // Only exactly zero is empty; a negative period is not.
    bool Empty() const override { return _period == 0; }
    bool Merge(const Core::Interface::Items::ConstPackPtr& pack,
               Core::Interface::Items::PackPtr& result) const override;
    Core::Interface::Items::PackPtr Clone() const override;
    std::string ToString() const override;

    template <class V>
    void Describe(V& v) {
        // The base members are described first, so they come before "Period" in written output.
        Pack::Describe(v);
        v("Period", _period);
    }

private:
    std::int64_t _period = 0;
};

}  // namespace Core::Items
