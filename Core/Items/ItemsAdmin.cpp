#include "Core/Items/ItemsAdmin.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemEvent.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/PermanentRecord.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransactionSource.h"
#include "Core/Items/UnlimitedPack.h"
#include "Engine/Container/Injector.h"

namespace Core::Items {

using Core::Admin::CheatItem;
using Core::Interface::Items::IItemProvider;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PermanentStatus;
using Core::Interface::Items::TransactionType;

namespace {

bool Contains(const std::vector<ItemReference>& items, const ItemReference& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Applies the difference as one admin transaction; the shown value is what the item then
// holds (unchanged when the transaction fails its check).
template <class TPack, class Read>
int SetThrough(const std::weak_ptr<ItemManager>& weak, const ItemReference& item, int value, Read read) {
    auto manager = weak.lock();
    if (!manager) return value;
    const std::int64_t current = read(*manager->Get<TPack>(item));
    const std::int64_t difference = std::int64_t{value} - current;
    if (difference >= std::numeric_limits<std::int32_t>::min() &&
        difference <= std::numeric_limits<std::int32_t>::max()) {
        manager->Apply(std::make_shared<Transaction>(
            TransactionType::Game, std::make_shared<TPack>(item, static_cast<std::int32_t>(difference)),
            TransactionSource::ADMIN));
    }
    const std::int64_t now = read(*manager->Get<TPack>(item));
    return static_cast<int>(
        std::clamp<std::int64_t>(now, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ItemsAdmin::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<ItemManager>(), injector.Get<Core::Events::EventDispatcher>());
}

void ItemsAdmin::Set(const std::shared_ptr<ItemManager>& manager,
                     const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher) {
    _manager = manager;
    _dispatcher = dispatcher;
}

std::vector<Core::Admin::CheatList> ItemsAdmin::Cheats() {
    auto manager = _manager.lock();
    if (!manager || manager->Providers().empty()) return {};
    std::vector<std::string> names;
    for (const auto& provider : manager->Providers()) names.push_back(provider->Name());

    auto container = std::make_shared<Core::Admin::Container>(BuildControls(manager->Providers().back()));
    std::weak_ptr<ItemsAdmin> self = weak_from_this();
    std::weak_ptr<Core::Admin::Container> weakContainer = container;
    auto dropdown = std::make_shared<Core::Admin::Dropdown>(
        names.back(), names, [self, weakContainer](std::string chosen) {
            auto admin = self.lock();
            auto box = weakContainer.lock();
            auto owner = admin ? admin->_manager.lock() : nullptr;
            if (!admin || !box || !owner) return chosen;
            for (const auto& provider : owner->Providers()) {
                if (chosen.rfind(provider->Name(), 0) == 0) {
                    box->Update(admin->BuildControls(provider));
                    break;
                }
            }
            return chosen;
        });
    return {Core::Admin::CheatList("Items", {dropdown, container}, 0)};
}

std::vector<std::shared_ptr<CheatItem>> ItemsAdmin::BuildControls(
    const std::shared_ptr<IItemProvider>& provider) {
    std::vector<std::shared_ptr<CheatItem>> rows;
    if (!provider) return {std::make_shared<Core::Admin::GroupV>(rows)};
    const auto consumable = provider->Consumable();
    const auto unlimited = provider->Unlimited();
    const auto permanent = provider->Permanent();
    const std::weak_ptr<ItemManager> manager = _manager;
    const std::weak_ptr<Core::Events::EventDispatcher> dispatcher = _dispatcher;
    const auto clamp = [](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };

    for (const auto& item : provider->Items()) {
        if (Contains(consumable, item)) {
            rows.push_back(std::make_shared<Core::Admin::Text>(item.AssetName()));
            const auto amount = [](const ConsumablePack& pack) { return std::int64_t{pack.Amount()}; };
            rows.push_back(std::make_shared<Core::Admin::IncrementInt>(
                clamp(amount(*provider->Get<ConsumablePack>(item))),
                [manager, item, amount](int value) {
                    return SetThrough<ConsumablePack>(manager, item, value, amount);
                },
                std::vector<int>{1, 5}));
        }
        if (Contains(unlimited, item)) {
            rows.push_back(std::make_shared<Core::Admin::Text>("Unlimited " + item.AssetName()));
            const auto period = [](const UnlimitedPack& pack) { return pack.Period(); };
            rows.push_back(std::make_shared<Core::Admin::IncrementInt>(
                clamp(period(*provider->Get<UnlimitedPack>(item))),
                [manager, item, period](int value) {
                    return SetThrough<UnlimitedPack>(manager, item, value, period);
                },
                std::vector<int>{60, 300}));
        }
        if (Contains(permanent, item)) {
            rows.push_back(std::make_shared<Core::Admin::Text>("Permanent " + item.AssetName()));
            const auto origin = provider->Get<PermanentPack>(item);
            auto acquired = std::make_shared<Core::Admin::Checkbox>(
                "Acquired", Core::Interface::Items::HasFlags(origin->Status(), PermanentStatus::Acquired),
                [](bool value) { return value; });
            auto obtained = std::make_shared<Core::Admin::Checkbox>(
                "Obtained", Core::Interface::Items::HasFlags(origin->Status(), PermanentStatus::Obtained),
                [](bool value) { return value; });
            std::weak_ptr<IItemProvider> weakProvider = provider;
            std::weak_ptr<Core::Admin::Checkbox> weakAcquired = acquired;
            std::weak_ptr<Core::Admin::Checkbox> weakObtained = obtained;
            auto write = std::make_shared<Core::Admin::Button>(">", [=]() {
                auto owner = weakProvider.lock();
                auto a = weakAcquired.lock();
                auto o = weakObtained.lock();
                if (!owner || !a || !o) return Core::Admin::CheatAction::None;
                const PermanentStatus status =
                    (a->Value() ? PermanentStatus::Acquired : PermanentStatus::Unacquired) |
                    (o->Value() ? PermanentStatus::Obtained : PermanentStatus::Unobtained);
                auto record =
                    std::dynamic_pointer_cast<PermanentRecord>(owner->Fetch(typeid(PermanentPack), item));
                if (!record || !record->SetStatus(status)) return Core::Admin::CheatAction::None;
                if (auto events = dispatcher.lock()) {
                    auto result = record->ToPack();
                    ItemEvent changed(ItemEvent::CHANGED, origin, result);
                    events->Dispatch(changed);
                    TransactionEvent complete(TransactionEvent::COMPLETE,
                                              std::make_shared<Transaction>(TransactionType::Game, result,
                                                                            TransactionSource::ADMIN));
                    events->Dispatch(complete);
                }
                return Core::Admin::CheatAction::None;
            });
            rows.push_back(std::make_shared<Core::Admin::GroupH>(
                std::vector<std::shared_ptr<CheatItem>>{acquired, obtained, write}));
        }
    }
    return {std::make_shared<Core::Admin::GroupV>(rows)};
}

}  // namespace Core::Items
