/*
 * Turns completed transactions into analytics events and keeps the "global_hard" parameter in step
 * with the held amount. Set, called directly or through Inject, supplies the shared pointers, and
 * both event handlers do nothing without a manager and analytics. After a transaction the
 * parameter is refreshed first, then Report logs one event for each pack that qualifies.
 */
#include "Core/Items/ItemTracker.h"

#include <cstdint>
#include <string>
#include <typeinfo>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Engine/Container/Injector.h"

namespace Core::Items {

using Core::Interface::Items::IPack;
using Core::Interface::Items::TransactionType;

void ItemTracker::Inject(Engine::Container::Injector& injector) {
    Core::Interface::Items::ItemReference hard;
    // The first configuration with a valid reference wins. If there is none, the reference stays
    // default-constructed, which is why the handlers ask HasHard before using it.
    for (const auto& config : injector.GetAll<ItemConfig>()) {
        if (config && Core::Common::AssetReferenceExtensions::IsReferenceValid(config->Hard)) {
            hard = config->Hard;
            break;
        }
    }
    Set(injector.Get<ItemManager>(), std::move(hard), injector.TryGet<Core::Analytics::QAN>());
}

void ItemTracker::Set(std::shared_ptr<ItemManager> manager, Core::Interface::Items::ItemReference hard,
                      std::shared_ptr<Core::Analytics::QAN> analytics) {
    _manager = std::move(manager);
    _hard = std::move(hard);
    _analytics = std::move(analytics);
}

void ItemTracker::DeclareHandlers(Core::Events::HandlerTable<ItemTracker>& t) {
    t.On(Core::Events::ProfileEventSignal::LOADED, &ItemTracker::OnProfileLoaded, 0);
    t.On(TransactionEvent::COMPLETE, &ItemTracker::OnTransactionComplete, 0);
}

bool ItemTracker::HasHard() const {
    return Core::Common::AssetReferenceExtensions::IsReferenceValid(_hard);
}

// Callers must have checked that the manager and analytics are present, as both are used here
// without a test.
void ItemTracker::UpdateHard() {
    // A hard currency that no provider owns has no amount to report.
    if (!_manager->IsRegistered(_hard)) return;
    // Reports the total now held, not the size of the change: after a pack of -100 on 250 it sends
    // 150.
    _analytics->SetParameter("global_hard", _manager->Get<ConsumablePack>(_hard)->Amount());
}

void ItemTracker::OnProfileLoaded() {
    if (_analytics && _manager && HasHard()) UpdateHard();
}

void ItemTracker::OnTransactionComplete(const TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!_analytics || !_manager || !transaction) return;
    if (HasHard()) {
        for (const auto& pack : transaction->GetPacks()) {
            if (pack && pack->Reference() == _hard) {
                UpdateHard();
                // One refresh is enough however many packs touch the item, because it reads the
                // final total.
                break;
            }
        }
    }
    // Placed after the refresh on purpose of order: a void transaction still updates the parameter
    // but logs no pack events.
    if (transaction->Type() == TransactionType::Void) return;
    for (const auto& pack : transaction->GetPacks()) {
        // The packs are taken as the transaction lists them, so two packs of one item give two
        // events. Track also drops items that no provider owns.
        if (!pack || pack->Empty() || !_manager->Track(*pack)) continue;
        Report(*transaction, *pack);
    }
}

void ItemTracker::Report(const Transaction& transaction, const IPack& pack) {
    Core::Common::Properties properties;
    properties.Add("payload", transaction.Payload());
    properties.Add("type", transaction.Type());
    properties.Add("item", pack.Reference().AssetGUID());
    properties.Add("item_name", _manager->Transcribe(pack.Reference()));
    std::string name;
    // The exact dynamic type selects the branch, which makes each static_cast below valid.
    const std::type_info& kind = typeid(pack);
    if (kind == typeid(ConsumablePack) || kind == typeid(TransientPack)) {
        const std::int64_t amount = kind == typeid(ConsumablePack)
                                        ? static_cast<const ConsumablePack&>(pack).Amount()
                                        : static_cast<const TransientPack&>(pack).Amount();
        // The direction goes into the event name and the amount loses its sign: a consumable pack
        // of -100 becomes "consumable_item_spend" with 100, a transient pack of 250 becomes
        // "transient_item_hoard" with 250.
        name = std::string(kind == typeid(ConsumablePack) ? "consumable_item_" : "transient_item_") +
               (amount > 0 ? "hoard" : "spend");
        properties.Add("amount", amount < 0 ? -amount : amount);
    } else if (kind == typeid(UnlimitedPack)) {
        name = "unlimited";
        properties.Add("period", static_cast<const UnlimitedPack&>(pack).Period());
    } else if (kind == typeid(PermanentPack)) {
        name = "permanent";
        properties.Add("status",
                       Core::Interface::Items::FlagNames(static_cast<const PermanentPack&>(pack).Status()));
    } else if (kind == typeid(RechargedPack)) {
        const auto& recharged = static_cast<const RechargedPack&>(pack);
        name = "recharged";
        properties.Add("parameter", ToString(recharged.Type()));
        // Sent with its sign, unlike the amounts above, since this event name does not tell gain
        // from loss.
        properties.Add("amount", recharged.Amount());
        properties.Add("period", recharged.Period());
    } else {
        // A new pack kind needs its own branch above. Otherwise this exception leaves the
        // transaction handler before the event is logged, and the packs after it go unreported.
        throw Core::Common::ArgumentException(
            "Specified argument was out of the range of valid values. (Parameter 'pack')", "pack");
    }
    properties.Add("source", transaction.Source());
    _analytics->LogEvent(name, properties);
}

}  // namespace Core::Items
