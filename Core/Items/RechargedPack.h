/*
 * Defines a pack that pairs an amount with a period for one item; the values come from the
 * constructor or from Describe, and a merge builds a new pack instead of changing this one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Items/Pack.h"
#include "Core/Items/RechargeType.h"

namespace Core::Items {

// A change of a rechargeable item for "Period" seconds: "Amount" units more maximum
// (Capacity) or seconds less interval (Interval).
class RechargedPack final : public Pack {
public:
    RechargedPack() = default;
    RechargedPack(Core::Interface::Items::ItemReference reference, RechargeType type, std::int32_t amount,
                  std::int64_t period)
        : Pack(std::move(reference)), _type(type), _amount(amount), _period(period) {}

    RechargeType Type() const { return _type; }
    std::int32_t Amount() const { return _amount; }
    std::int64_t Period() const { return _period; }
    std::string PeriodTooltip() const;

    // Either zero makes the pack empty, since an amount without time or time without an amount
    // changes nothing. Negative values do not count as empty.
    bool Empty() const override { return _amount == 0 || _period == 0; }
    bool Merge(const Core::Interface::Items::ConstPackPtr& pack,
               Core::Interface::Items::PackPtr& result) const override;
    Core::Interface::Items::PackPtr Clone() const override;
    std::string ToString() const override;

    template <class V>
    void Describe(V& v) {
        // The base class goes first, so its fields precede the three added here.
        Pack::Describe(v);
        v("Type", _type);
        v("Amount", _amount);
        v("Period", _period);
    }

private:
    RechargeType _type = RechargeType::Capacity;
    std::int32_t _amount = 0;
    std::int64_t _period = 0;
};

}  // namespace Core::Items
