#pragma once

#include <cstdint>
#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Items/RechargeableConfig.h"
#include "Core/Items/RechargeableRecord.h"

namespace Core::Events {
class EventDispatcher;
template <class Self>
class HandlerTable;
}  // namespace Core::Events

namespace Core::Items {

class ItemEvent;
class ItemManager;

// The live refill of one item: a unit every interval while the item holds less than its
// maximum, granted through the item manager with source "recharge". Listens to the item's
// changes from Start until Dispose. The manager is held weakly: the recharge manager owns
// the rechargeables and is reached from the providers the item manager holds.
class Rechargeable final : public Core::Events::HandlesEvents<Rechargeable>,
                           public Core::Events::IEventListener,
                           public std::enable_shared_from_this<Rechargeable> {
public:
    Rechargeable(RechargeableConfig config, std::shared_ptr<RechargeableRecord> record,
                 std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                 std::weak_ptr<ItemManager> manager);

    void Start();
    void Dispose();

    const RechargeableConfig& Config() const { return _config; }
    const std::shared_ptr<RechargeableRecord>& Record() const { return _record; }
    const Core::Interface::Items::ItemReference& Item() const { return _config.Item; }
    // The counts are 32-bit, as the item amounts are: stored modifications whose sums leave
    // that range give its ends, never a wrapped value.
    // Consumable plus transient units: a unit held aside counts as held.
    std::int32_t Current() const;
    // Not below 0.
    std::int32_t Maximum() const;
    // At least 1 second.
    std::int32_t Interval() const;
    std::int32_t Missing() const;
    float Balance() const;
    // -1 when full; else the seconds to the next unit, or to the maximum when `full`.
    std::int64_t GetRechargeTime(bool full) const;

    // Expired modifications go, then whole intervals that passed are granted.
    void Tick();

    // The unix seconds a stored timestamp may hold: the calendar's years 1 to 9999, the
    // instants the game clock can show with any time-lapse. Beyond them no refill can have
    // started, and the arithmetic with now would leave the 64-bit range.
    static constexpr std::int64_t EarliestTimestamp = -62135596800;
    static constexpr std::int64_t LatestTimestamp = 253402300799;

    bool IsListenerActive() const override { return true; }
    bool IsListenerKilled() const override { return _disposed; }
    void OnItemChanged(ItemEvent& event);
    static void DeclareHandlers(Core::Events::HandlerTable<Rechargeable>& t);

private:
    // A stored timestamp out of range is read as now, logged once.
    void CheckTimestamp();
    void UpdateCapacity();
    void UpdateInterval();
    void Grant(std::int64_t amount);

    RechargeableConfig _config;
    std::shared_ptr<RechargeableRecord> _record;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::weak_ptr<ItemManager> _manager;
    bool _disposed = false;
};

}  // namespace Core::Items
