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
    // Consumable plus transient units: a unit held aside counts as held.
    std::int64_t Current() const;
    std::int64_t Maximum() const;
    // At least 1 second.
    std::int64_t Interval() const;
    std::int64_t Missing() const;
    float Balance() const;
    // -1 when full; else the seconds to the next unit, or to the maximum when `full`.
    std::int64_t GetRechargeTime(bool full) const;

    // Expired modifications go, then whole intervals that passed are granted.
    void Tick();

    bool IsListenerActive() const override { return true; }
    bool IsListenerKilled() const override { return _disposed; }
    void OnItemChanged(ItemEvent& event);
    static void DeclareHandlers(Core::Events::HandlerTable<Rechargeable>& t);

private:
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
