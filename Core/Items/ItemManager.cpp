/*
 * Routes each item question or change to the provider that owns the item, looked up in the map
 * that Register fills and Unregister thins out. Apply first runs the merged check, then applies
 * pack by pack while collecting record snapshots for an undo, and dispatches events only after the
 * whole loop has succeeded. Has and Track answer false for an unowned item, while Check and Apply
 * go through Owner, which throws.
 */
#include "Core/Items/ItemManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemEvent.h"
#include "Core/Items/ItemRecord.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Items {

using Core::Interface::Items::IItemProvider;
using Core::Interface::Items::IPack;

void ItemManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    for (const auto& provider : injector.GetAll<IItemProvider>()) Register(provider);
}

void ItemManager::Register(const ProviderPtr& provider) {
    if (!provider) return;
    _providers.push_back(provider);
    // try_emplace never replaces an entry, so when two providers list one item the provider
    // registered first stays its owner.
    for (const auto& item : provider->Items()) _owners.try_emplace(item, provider);
}

void ItemManager::Unregister(const ProviderPtr& provider) {
    auto it = std::find(_providers.begin(), _providers.end(), provider);
    if (it == _providers.end()) return;
    _providers.erase(it);
    // An item freed here is not handed to another provider that also lists it; it stays unowned
    // until a later Register maps it.
    for (const auto& item : provider->Items()) {
        auto owner = _owners.find(item);
        if (owner != _owners.end() && owner->second == provider) _owners.erase(owner);
    }
}

bool ItemManager::IsRegistered(const ItemReference& reference) const {
    return _owners.contains(reference);
}

// The returned reference points into the map and lasts only until that entry is erased.
const ItemManager::ProviderPtr& ItemManager::Owner(const ItemReference& reference) const {
    auto it = _owners.find(reference);
    if (it == _owners.end()) throw Core::Common::KeyNotFoundException();
    return it->second;
}

bool ItemManager::Has(const Core::Interface::Items::ConstPackPtr& pack) const {
    if (!pack || !IsRegistered(pack->Reference())) return false;
    const auto& owner = Owner(pack->Reference());
    // typeid compares the exact dynamic type, which is what makes the static_casts below valid. A
    // pack of any other type, derived ones included, falls through to false.
    const auto& kind = typeid(*pack);
    // Amounts are compared as signed numbers: with 250 held, a pack of 100 passes and one of 300
    // fails, but a spend pack of -300 passes too. Pass the price as a positive amount.
    if (kind == typeid(ConsumablePack))
        return owner->Get<ConsumablePack>(pack->Reference())->Amount() >=
               static_cast<const ConsumablePack&>(*pack).Amount();
    if (kind == typeid(TransientPack))
        return owner->Get<TransientPack>(pack->Reference())->Amount() >=
               static_cast<const TransientPack&>(*pack).Amount();
    if (kind == typeid(UnlimitedPack))
        return owner->Get<UnlimitedPack>(pack->Reference())->Period() >=
               static_cast<const UnlimitedPack&>(*pack).Period();
    if (kind == typeid(PermanentPack))
        return Core::Interface::Items::HasFlags(owner->Get<PermanentPack>(pack->Reference())->Status(),
                                                static_cast<const PermanentPack&>(*pack).Status());
    return false;
}

bool ItemManager::Has(const std::vector<PackPtr>& packs) const {
    // Each pack is compared on its own, unlike in Check: with 150 held, two packs of 100 of the
    // same item both pass. An empty list gives true, and a null pack gives false.
    return std::all_of(packs.begin(), packs.end(), [this](const PackPtr& pack) { return Has(pack); });
}

bool ItemManager::Check(const Transaction& transaction) const {
    return Check(transaction.GetPacks(), false);
}

bool ItemManager::Check(const std::vector<PackPtr>& packs, bool negate) const {
    // Merging leaves two packs of one kind and item only when their sum is out of range.
    const std::vector<PackPtr> merged = Transaction::Merge(packs);
    for (std::size_t i = 0; i < merged.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (typeid(*merged[j]) == typeid(*merged[i]) && merged[j]->Reference() == merged[i]->Reference())
                return false;
        }
        if (!Check(*merged[i], negate)) return false;
    }
    return true;
}

bool ItemManager::Check(const IPack& pack, bool negate) const {
    const auto& owner = Owner(pack.Reference());
    return owner && owner->Check(pack, negate);
}

bool ItemManager::Apply(const std::shared_ptr<Transaction>& transaction) {
    // The check stands outside the try block, so the exception for an unowned item leaves Apply
    // instead of becoming false. Nothing has been changed by then.
    if (!transaction || !Check(*transaction)) return false;
    if (transaction->Empty()) return true;

    struct Change {
        PackPtr origin;
        PackPtr result;
    };
    struct Undo {
        std::shared_ptr<ItemRecord> record;
        std::shared_ptr<ItemRecord> snapshot;
    };
    std::vector<Change> changes;
    std::vector<Undo> undo;
    try {
        for (const auto& pack : transaction->GetPacks()) {
            // Copies the pointer, so the provider stays alive for this step even if its map entry
            // goes away.
            const ProviderPtr owner = Owner(pack->Reference());
            const std::type_info& kind = typeid(*pack);
            // Must be read before the pack is applied: with 250 held and a pack of -100, the event
            // then carries 250 as origin and 150 as result.
            PackPtr origin = owner->Get(kind, pack->Reference());
            if (pack->Empty()) continue;
            if (auto record = owner->Fetch(kind, pack->Reference()))
                undo.push_back({record, record->Snapshot()});
            // A false result means only that no change is announced for this pack. Failure is
            // signalled by an exception alone, and that is what leads to the undo.
            if (owner->Apply(*pack))
                changes.push_back({std::move(origin), owner->Get(kind, pack->Reference())});
        }
    } catch (const std::exception& error) {
        // Newest first, because one record may have several snapshots: packs of +50 and +30 on 250
        // save 250 and then 300, so restoring 300 and then 250 ends at the starting amount.
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) it->record->Restore(*it->snapshot);
        Engine::Log::Error(fmt::format("[ItemManager] Transaction {0} ({1}) failed and was undone: {2}",
                                       transaction->Payload(), transaction->Source(), error.what()));
        return false;
    }

    // Hold the dispatcher: a handler may tear down whatever owns this manager.
    const std::shared_ptr<Core::Events::EventDispatcher> dispatcher = _dispatcher;
    if (!dispatcher) return true;
    for (auto& change : changes) {
        // Both packs were captured during the loop, so an event describes the state around its own
        // pack, even if an earlier handler has changed the item since.
        ItemEvent event(ItemEvent::CHANGED, std::move(change.origin), std::move(change.result));
        dispatcher->Dispatch(event);
    }
    TransactionEvent complete(TransactionEvent::COMPLETE, transaction);
    dispatcher->Dispatch(complete);
    return true;
}

bool ItemManager::Track(const IPack& pack) const {
    auto it = _owners.find(pack.Reference());
    if (it == _owners.end()) return false;
    const auto untracked = it->second->Untracked();
    return std::find(untracked.begin(), untracked.end(), pack.Reference()) == untracked.end();
}

std::optional<std::string> ItemManager::Transcribe(const ItemReference& reference) const {
    // An empty text counts as blank, since all_of is true for an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative char values.
    const auto blank = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    };
    if (!blank(reference.AssetName())) return reference.AssetName();
    auto it = _owners.find(reference);
    // Reads the name from the map's key, the reference as the provider listed it, not from the
    // argument.
    if (it != _owners.end() && !blank(it->first.AssetName())) return it->first.AssetName();
    return std::nullopt;
}

}  // namespace Core::Items
