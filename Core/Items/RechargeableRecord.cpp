/*
 * Stores when an item's running interval began and which timed modifications act on its refill. A
 * pack goes through Matching and the range tests, then Apply appends it to the list its type
 * names. Each entry keeps its own expiry, so packs of 2 and 3 give 5 until the first runs out and
 * then 3. Until Cleanup takes them out, the sums still count expired entries.
 */
#include "Core/Items/RechargeableRecord.h"

#include <typeinfo>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/CheckedMath.h"
#include "Core/Items/RechargedPack.h"

namespace Core::Items {

namespace {

std::int64_t Now() {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

std::int64_t Sum(const std::vector<Modification>& list) {
    std::int64_t sum = 0;
    for (const auto& modification : list) sum += modification.Amount;
    return sum;
}

const RechargedPack* Matching(const Core::Interface::Items::IPack& pack,
                              const Core::Interface::Items::ItemReference& item) {
    // Null stands for a pack this record can't take; the exact type match makes the cast below
    // valid.
    if (typeid(pack) != typeid(RechargedPack) || !(pack.Reference() == item)) return nullptr;
    const auto* recharged = static_cast<const RechargedPack*>(&pack);
    return recharged->Amount() > 0 && recharged->Period() > 0 ? recharged : nullptr;
}

}  // namespace

std::int64_t RechargeableRecord::CapacityIncrease() const {
    return Sum(_capacity);
}
std::int64_t RechargeableRecord::IntervalDecrease() const {
    return Sum(_interval);
}

std::vector<Modification>* RechargeableRecord::ListOf(RechargeType type) {
    if (type == RechargeType::Capacity) return &_capacity;
    if (type == RechargeType::Interval) return &_interval;
    return nullptr;
}

const std::vector<Modification>* RechargeableRecord::ListOf(RechargeType type) const {
    return const_cast<RechargeableRecord*>(this)->ListOf(type);
}

bool RechargeableRecord::Check(const Core::Interface::Items::IPack& pack, bool negate) const {
    std::int64_t expire = 0;
    std::int32_t sum = 0;
    const RechargedPack* recharged = Matching(pack, Reference());
    if (negate || recharged == nullptr || !TryAdd64(Now(), recharged->Period(), expire)) return false;
    // The list's sum stays a 32-bit count, as the amounts it changes are.
    const std::vector<Modification>* list = ListOf(recharged->Type());
    return list == nullptr || TryAdd32(Sum(*list), recharged->Amount(), sum);
}

bool RechargeableRecord::Apply(const Core::Interface::Items::IPack& pack) {
    const RechargedPack* recharged = Matching(pack, Reference());
    std::int64_t expire = 0;
    std::int32_t sum = 0;
    if (recharged == nullptr || !TryAdd64(Now(), recharged->Period(), expire)) return false;
    std::vector<Modification>* list = ListOf(recharged->Type());
    // What can be refused is tested before the list is touched, so a false return leaves the
    // record unchanged.
    if (list == nullptr || !TryAdd32(Sum(*list), recharged->Amount(), sum)) return false;
    list->push_back({recharged->Amount(), expire});
    SetDirty();
    return true;
}

Core::Interface::Items::PackPtr RechargeableRecord::ToPack() const {
    const auto pack = [&](RechargeType type, const std::vector<Modification>& list) {
        const std::int64_t sum = Sum(list);
        return std::make_shared<RechargedPack>(Reference(), type, Clamp32(sum),
                                               SaturatedSub64(list.front().Expire, Now()));
    };
    // Capacity goes first, so interval decreases show only when the capacity sum is 0. A sum other
    // than 0 means the list has an entry, which front() needs; the pack's period is the time left
    // of that first entry.
    if (CapacityIncrease() != 0) return pack(RechargeType::Capacity, _capacity);
    if (IntervalDecrease() != 0) return pack(RechargeType::Interval, _interval);
    return std::make_shared<RechargedPack>(Reference(), RechargeType::Capacity, 0, 0);
}

void RechargeableRecord::Restore(const ItemRecord& snapshot) {
    // The cast relies on a snapshot made by this class. The item reference is not copied back.
    const auto& stored = static_cast<const RechargeableRecord&>(snapshot);
    _timestamp = stored._timestamp;
    _capacity = stored._capacity;
    _interval = stored._interval;
    SetDirty();
}

int RechargeableRecord::Cleanup(std::vector<Modification>& list) {
    if (list.empty()) return 0;
    const std::int64_t now = Now();
    int removed = 0;
    // Runs from the back so that erasing doesn't shift entries still to be visited. An entry goes
    // in the very second of its expiry; a negative Expire never runs out.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].Expire >= 0 && list[i].Expire <= now) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            SetDirty();
            ++removed;
        }
    }
    return removed;
}

}  // namespace Core::Items
