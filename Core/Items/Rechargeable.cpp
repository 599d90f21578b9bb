/*
 * Refills one item over time and keeps the refill in step with its stock. Tick drops expired
 * modifications, turns the time since the record's timestamp into whole units and applies them
 * through the item manager. OnItemChanged covers what the clock can't: it restarts the interval
 * when a full stock is first used, and tops up for unlimited and capacity packs. Maximum and
 * interval are worked out on each read from the rule and the record, so no cached value needs
 * refreshing when a modification comes or goes.
 */
#include "Core/Items/Rechargeable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Items/CheckedMath.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemEvent.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeableEvent.h"
#include "Core/Items/TransactionSource.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Engine/Log/Log.h"

namespace Core::Items {

namespace {
std::int64_t Now() {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

bool InRange(std::int64_t timestamp) {
    return timestamp >= Rechargeable::EarliestTimestamp && timestamp <= Rechargeable::LatestTimestamp;
}
}  // namespace

Rechargeable::Rechargeable(RechargeableConfig config, std::shared_ptr<RechargeableRecord> record,
                           std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                           std::weak_ptr<ItemManager> manager)
    : _config(std::move(config)),
      _record(std::move(record)),
      _dispatcher(std::move(dispatcher)),
      _manager(std::move(manager)) {}

void Rechargeable::DeclareHandlers(Core::Events::HandlerTable<Rechargeable>& t) {
    t.On(ItemEvent::CHANGED, &Rechargeable::OnItemChanged, 0);
}

void Rechargeable::Start() {
    CheckTimestamp();
    if (!_dispatcher) return;
    // Needs a shared_ptr owner already, so Start can't be called from the constructor.
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = shared_from_this();
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        _dispatcher->AddListener(Core::Events::EventHandler(owner, "Items", method));
    });
}

void Rechargeable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (!_dispatcher) return;
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = shared_from_this();
    // Uses the same owner, string and method as Start, so the two loops have to change together.
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        _dispatcher->RemoveListener(Core::Events::EventHandler(owner, "Items", method));
    });
}

std::int32_t Rechargeable::Current() const {
    auto manager = _manager.lock();
    if (!manager) return 0;
    // One operand is widened first, so two large 32-bit amounts are added in 64 bits and then
    // clamped instead of overflowing.
    return Clamp32(std::int64_t{manager->Get<ConsumablePack>(Item())->Amount()} +
                   manager->Get<TransientPack>(Item())->Amount());
}

std::int32_t Rechargeable::Maximum() const {
    return std::max(0, Clamp32(SaturatedAdd64(_config.Maximum, _record->CapacityIncrease())));
}

std::int32_t Rechargeable::Interval() const {
    // The floor of 1 also keeps Tick from dividing by zero: a rule of 60 seconds with decreases of
    // 70 gives 1, not -10.
    return std::max(1, Clamp32(SaturatedSub64(_config.Interval, _record->IntervalDecrease())));
}

std::int32_t Rechargeable::Missing() const {
    return Clamp32(std::max<std::int64_t>(0, std::int64_t{Maximum()} - Current()));
}

float Rechargeable::Balance() const {
    // A maximum of 0 counts as full and avoids the division. A stock over the maximum gives more
    // than 1: 6 of 5 is 1.2.
    if (Maximum() <= 0) return 1.f;
    return static_cast<float>(Current()) / static_cast<float>(Maximum());
}

void Rechargeable::CheckTimestamp() {
    const std::int64_t stored = _record->Timestamp();
    if (InRange(stored)) return;
    const std::int64_t now = Now();
    Engine::Log::Warning(
        fmt::format("[Items] The stored refill time {0} of {1} is out of range; it is read as now ({2})",
                    stored, Item().AssetGUID(), now));
    _record->SetTimestamp(now);
}

std::int64_t Rechargeable::GetRechargeTime(bool full) const {
    const std::int64_t current = Current();
    const std::int64_t maximum = Maximum();
    if (current >= maximum) return -1;
    const std::int64_t interval = Interval();
    const std::int64_t now = Now();
    // Before the first tick a stored timestamp out of range reads as now, as the tick will make it.
    const std::int64_t start = InRange(_record->Timestamp()) ? _record->Timestamp() : now;
    // With interval 60, maximum 5, 2 held and 20 seconds gone, the next unit is 40 seconds away;
    // `full` adds 60 * (5 - 2 - 1), 160 in total. The result is 0 or less when an interval is over
    // but no tick has granted it yet.
    std::int64_t time = SaturatedSub64(SaturatedAdd64(start, interval), now);
    if (full) time = SaturatedAdd64(time, SaturatedMul64(interval, maximum - current - 1));
    return time;
}

void Rechargeable::Tick() {
    if (_disposed) return;
    CheckTimestamp();
    // Expired modifications go before Interval and Maximum are read, so the grant uses the values
    // in force now.
    UpdateCapacity();
    UpdateInterval();
    // Both early stops change nothing, so the cheap one goes first: reading the stock
    // costs two lookups, the elapsed time one clock read.
    const std::int64_t interval = Interval();
    const std::int64_t elapsed = SaturatedSub64(Now(), _record->Timestamp());
    if (elapsed < interval) return;
    const std::int64_t current = Current();
    const std::int64_t maximum = Maximum();
    if (current >= maximum) return;
    const float units = std::floor(static_cast<float>(elapsed) / static_cast<float>(interval));
    if (units < 0) return;
    // Compared as floats first: a quotient near the 64-bit limit does not convert back.
    const std::int64_t missing = maximum - current;
    const std::int64_t grant =
        units >= static_cast<float>(missing) ? missing : static_cast<std::int64_t>(units);
    if (grant <= 0) return;
    // Moving on by the granted intervals, not to now, keeps the time already waited: interval 60,
    // elapsed 150 and 5 missing grant 2 units, move the timestamp by 120 and leave 30 seconds
    // counted. It is written before Grant, whose handlers may already ask for the time left.
    _record->SetTimestamp(SaturatedAdd64(_record->Timestamp(), SaturatedMul64(interval, grant)));
    Grant(grant);
}

void Rechargeable::UpdateCapacity() {
    // Read before the cleanup, which changes what Maximum returns.
    const std::int64_t oldMaximum = Maximum();
    if (!_record->CleanupCapacity()) return;
    const std::int64_t newMaximum = Maximum();
    if (_config.Cleanup) {
        const std::int64_t current = Current();
        // Units held above the old maximum are not taken. With 12 held and the maximum falling
        // from 10 to 5, kept is 2 and excess 5, so 7 remain; with 8 held, kept is 0 and 3 are
        // taken.
        const std::int64_t kept = std::max<std::int64_t>(0, current - oldMaximum);
        const std::int64_t excess = current - newMaximum - kept;
        if (excess > 0) Grant(-excess);
    }
    if (_dispatcher) {
        RechargeableEvent event(RechargeableEvent::MODIFIED,
                                std::make_shared<RechargedPack>(Item(), RechargeType::Capacity,
                                                                Clamp32(oldMaximum - newMaximum), 0));
        _dispatcher->Dispatch(event);
    }
}

void Rechargeable::UpdateInterval() {
    const std::int64_t oldInterval = Interval();
    if (!_record->CleanupInterval()) return;
    if (_dispatcher) {
        RechargeableEvent event(
            RechargeableEvent::MODIFIED,
            std::make_shared<RechargedPack>(Item(), RechargeType::Interval,
                                            Clamp32(std::int64_t{oldInterval} - Interval()), 0));
        _dispatcher->Dispatch(event);
    }
}

void Rechargeable::Grant(std::int64_t amount) {
    auto manager = _manager.lock();
    // An amount outside 32 bits is dropped, as the cast below would change it. Negative amounts
    // are valid: UpdateCapacity uses them to take units.
    if (!manager || amount < std::numeric_limits<std::int32_t>::min() ||
        amount > std::numeric_limits<std::int32_t>::max())
        return;
    manager->Apply(std::make_shared<Transaction>(
        Core::Interface::Items::TransactionType::Game,
        std::make_shared<ConsumablePack>(Item(), static_cast<std::int32_t>(amount)),
        TransactionSource::RECHARGE));
}

void Rechargeable::OnItemChanged(ItemEvent& event) {
    if (_disposed || !event.Origin() || !event.Result()) return;
    if (!(event.Origin()->Reference() == Item()) || !(event.Result()->Reference() == Item())) return;
    // Hold this rechargeable: a nested transaction's handler may unregister it.
    const auto self = shared_from_this();
    if (auto origin = std::dynamic_pointer_cast<ConsumablePack>(event.Origin())) {
        auto result = std::dynamic_pointer_cast<ConsumablePack>(event.Result());
        // While the stock is full the timestamp grows old, since Tick stops without moving it.
        // Starting the interval at the first use keeps that idle time from being granted at once.
        // A fall that begins below the maximum leaves the running interval alone.
        if (result && origin->Amount() >= Maximum() && result->Amount() < Maximum())
            _record->SetTimestamp(Now());
        return;
    }
    if (std::dynamic_pointer_cast<UnlimitedPack>(event.Origin())) {
        auto result = std::dynamic_pointer_cast<UnlimitedPack>(event.Result());
        if (result && result->Period() >= 1 && _config.Restore) {
            const std::int64_t current = Current();
            if (current < Maximum()) {
                _record->SetTimestamp(Now());
                Grant(Maximum() - current);
            }
        }
        return;
    }
    auto origin = std::dynamic_pointer_cast<RechargedPack>(event.Origin());
    auto result = std::dynamic_pointer_cast<RechargedPack>(event.Result());
    if (!origin || !result) return;
    // Only growth is handled here: expiry is reported by UpdateCapacity and UpdateInterval.
    const std::int64_t delta = std::int64_t{result->Amount()} - origin->Amount();
    if (delta <= 0) return;
    // Added capacity comes filled: an increase from 2 to 5 grants 3 units at once, while an
    // interval change only sends the event.
    if (origin->Type() == RechargeType::Capacity && result->Type() == RechargeType::Capacity) Grant(delta);
    if (_dispatcher) {
        RechargeableEvent modified(RechargeableEvent::MODIFIED, result);
        _dispatcher->Dispatch(modified);
    }
}

}  // namespace Core::Items
