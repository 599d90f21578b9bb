#include "Core/Items/UnlimitedRecord.h"

#include <algorithm>
#include <typeinfo>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/CheckedMath.h"
#include "Core/Items/UnlimitedPack.h"

namespace Core::Items {

namespace {
std::int64_t Now() {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

// The end after the pack: from the later of the stored end and now.
bool TryEnd(std::int64_t timestamp, std::int64_t period, std::int64_t& end) {
    return TryAdd64(std::max(timestamp, Now()), period, end);
}
}  // namespace

std::int64_t UnlimitedRecord::Duration() const {
    // A stored end at either limit of the range still gives a span, never a wrapped one.
    return std::max<std::int64_t>(0, SaturatedSub64(_timestamp, Now()));
}

bool UnlimitedRecord::Check(const Core::Interface::Items::IPack& pack, bool negate) const {
    if (typeid(pack) != typeid(UnlimitedPack)) return false;
    const std::int64_t period = static_cast<const UnlimitedPack&>(pack).Period();
    if (negate && period == INT64_MIN) return false;
    std::int64_t end = 0;
    return TryEnd(_timestamp, negate ? -period : period, end);
}

bool UnlimitedRecord::Apply(const Core::Interface::Items::IPack& pack) {
    if (typeid(pack) != typeid(UnlimitedPack) || !(pack.Reference() == Reference())) return false;
    std::int64_t end = 0;
    if (!TryEnd(_timestamp, static_cast<const UnlimitedPack&>(pack).Period(), end)) return false;
    Set(_timestamp, end);
    return true;
}

Core::Interface::Items::PackPtr UnlimitedRecord::ToPack() const {
    return std::make_shared<UnlimitedPack>(Reference(), Duration());
}

}  // namespace Core::Items
