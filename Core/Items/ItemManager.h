#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::Items {

// The one service through which the player's items change. A transaction is all or
// nothing: it is checked first, then every pack is applied through the provider that owns
// its item; when a provider fails half-way, the records already changed are put back and
// nothing is announced. Only after every pack applied are "ItemEvent.CHANGED" (one per
// pack that changed something, in pack order) and "TransactionEvent.COMPLETE" sent. A
// transaction applied from one of those handlers completes inside it, its own
// "TransactionEvent.COMPLETE" included, before the outer one. Main thread only.
class ItemManager final : public Engine::Container::IInjectable {
public:
    using ProviderPtr = std::shared_ptr<Core::Interface::Items::IItemProvider>;
    using ItemReference = Core::Interface::Items::ItemReference;
    using PackPtr = Core::Interface::Items::PackPtr;

    // Takes the dispatcher and registers every bound provider, in binding order.
    void Inject(Engine::Container::Injector& injector) override;
    void SetDispatcher(std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
        _dispatcher = std::move(dispatcher);
    }

    // Maps every listed item that no provider owns yet to the provider.
    void Register(const ProviderPtr& provider);
    // Unmaps the provider's items; an item owned by another provider stays with it.
    void Unregister(const ProviderPtr& provider);
    bool IsRegistered(const ItemReference& reference) const;
    const std::vector<ProviderPtr>& Providers() const { return _providers; }

    // The owner's current pack of that kind (no record is made). An item no provider owns
    // throws Core::Common::KeyNotFoundException, as Check and Apply do.
    template <class T>
    std::shared_ptr<T> Get(const ItemReference& reference) const {
        return Owner(reference)->template Get<T>(reference);
    }

    // Whether the player holds at least the pack: amounts, remaining unlimited seconds,
    // every flag of a permanent status. False for a missing pack or an unowned item.
    bool Has(const Core::Interface::Items::ConstPackPtr& pack) const;
    bool Has(const std::vector<PackPtr>& packs) const;

    bool Check(const Transaction& transaction) const;
    // Checks the packs as one change: two packs of one kind and item count together, and
    // a sum that leaves the stored range fails.
    bool Check(const std::vector<PackPtr>& packs, bool negate) const;
    bool Check(const Core::Interface::Items::IPack& pack, bool negate) const;

    // False when the check fails or a provider fails (logged, everything put back); true
    // when applied, or when the transaction is empty (then nothing is announced).
    bool Apply(const std::shared_ptr<Transaction>& transaction);

    // True for an owned item that its provider does not list as untracked.
    bool Track(const Core::Interface::Items::IPack& pack) const;
    // The item's display name: the reference's own, else the owned reference's.
    std::optional<std::string> Transcribe(const ItemReference& reference) const;

private:
    const ProviderPtr& Owner(const ItemReference& reference) const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::vector<ProviderPtr> _providers;
    std::unordered_map<ItemReference, ProviderPtr> _owners;
};

}  // namespace Core::Items
