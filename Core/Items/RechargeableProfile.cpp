/*
 * Finds an item's refill record by GUID, or creates and stores one.
 */
#include "Core/Items/RechargeableProfile.h"

#include "Core/Common/Time/TimeMachine.h"

namespace Core::Items {

std::shared_ptr<RechargeableRecord> RechargeableProfile::Get(
    const Core::Interface::Items::ItemReference& reference) {
    std::shared_ptr<RechargeableRecord> record;
    // A stored null counts as missing and is replaced, so callers never get null.
    if (_rechargeables.TryGetValue(reference.AssetGUID(), record) && record) return record;
    record = std::make_shared<RechargeableRecord>(reference, Core::Common::TimeMachine::NowUnixSeconds(true));
    _rechargeables.Set(reference.AssetGUID(), record);
    SetDirty();
    return record;
}

}  // namespace Core::Items
