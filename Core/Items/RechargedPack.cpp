/*
 * Adds two recharge packs into a new one, copies a pack and prints it.
 */
#include "Core/Items/RechargedPack.h"

#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Items/CheckedMath.h"

namespace Core::Items {

std::string RechargedPack::PeriodTooltip() const {
    return Core::Common::PeriodExtensions::Verbose(static_cast<double>(_period));
}

bool RechargedPack::Merge(const Core::Interface::Items::ConstPackPtr& pack,
                          Core::Interface::Items::PackPtr& result) const {
    result.reset();
    // The exact type comparison is what makes the static_cast below valid, and it comes after the
    // null test because typeid dereferences the pack.
    if (!pack || typeid(*pack) != typeid(RechargedPack) || !(pack->Reference() == _reference)) return false;
    const auto& other = static_cast<const RechargedPack&>(*pack);
    if (other._type != _type) return false;
    std::int32_t amount = 0;
    std::int64_t period = 0;
    // Both sums must fit before result is assigned, so an overflow leaves it null. Amount 5 for 60
    // s plus 3 for 30 s gives 8 for 90 s.
    if (!TryAdd32(_amount, other._amount, amount) || !TryAdd64(_period, other._period, period)) return false;
    result = std::make_shared<RechargedPack>(_reference, _type, amount, period);
    return true;
}

Core::Interface::Items::PackPtr RechargedPack::Clone() const {
    return std::make_shared<RechargedPack>(*this);
}

std::string RechargedPack::ToString() const {
    return fmt::format("{0}:{1} {2} for {3}", _reference.AssetName(), Core::Items::ToString(_type), _amount,
                       PeriodTooltip());
}

}  // namespace Core::Items
