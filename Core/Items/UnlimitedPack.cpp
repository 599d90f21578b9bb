/*
 * Implements merging, copying and text for packs that grant an item for a period. Merging builds a
 * new pack and leaves both inputs as they were.
 */
#include "Core/Items/UnlimitedPack.h"

#include <memory>
#include <typeinfo>

#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Items/CheckedMath.h"

namespace Core::Items {

std::string UnlimitedPack::PeriodTooltip() const {
    return Core::Common::PeriodExtensions::Verbose(static_cast<double>(_period));
}

bool UnlimitedPack::Merge(const Core::Interface::Items::ConstPackPtr& pack,
                          Core::Interface::Items::PackPtr& result) const {
    // Cleared first, so every refusal leaves a null result.
    result.reset();
    // The exact type match is what makes the static_cast below valid.
    if (!pack || typeid(*pack) != typeid(UnlimitedPack) || !(pack->Reference() == _reference)) return false;
    std::int64_t sum = 0;
    // Periods of 600 and 300 give 900; a sum beyond 64 bits refuses the merge.
    if (!TryAdd64(_period, static_cast<const UnlimitedPack&>(*pack)._period, sum)) return false;
    result = std::make_shared<UnlimitedPack>(_reference, sum);
    return true;
}

Core::Interface::Items::PackPtr UnlimitedPack::Clone() const {
    return std::make_shared<UnlimitedPack>(*this);
}

std::string UnlimitedPack::ToString() const {
    return _reference.AssetName() + ":" + PeriodTooltip();
}

}  // namespace Core::Items
