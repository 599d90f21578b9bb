#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}

namespace Core::Items {

class ItemManager;
class TransactionEvent;
class Transaction;

// Reports item changes to analytics: the hard currency's amount as the global parameter
// "global_hard" (at profile load and after every transaction that touches it), and one
// event per tracked, non-empty pack of every transaction that is not Void
// ("consumable_item_hoard", "transient_item_spend", "unlimited", "permanent",
// "recharged"). Without the analytics service it reports nothing. Main thread only.
class ItemTracker final : public Engine::Container::IInjectable,
                          public Core::Events::HandlesEvents<ItemTracker> {
public:
    // The manager; the hard currency of the first bound configuration that names one; the
    // analytics service when bound.
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<ItemManager> manager, Core::Interface::Items::ItemReference hard,
             std::shared_ptr<Core::Analytics::QAN> analytics);

    void OnProfileLoaded();
    void OnTransactionComplete(const TransactionEvent& event);
    static void DeclareHandlers(Core::Events::HandlerTable<ItemTracker>& t);

private:
    bool HasHard() const;
    void UpdateHard();
    void Report(const Transaction& transaction, const Core::Interface::Items::IPack& pack);

    std::shared_ptr<ItemManager> _manager;
    Core::Interface::Items::ItemReference _hard;
    std::shared_ptr<Core::Analytics::QAN> _analytics;
};

}  // namespace Core::Items
