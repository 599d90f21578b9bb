/*
 * Carries a purchase through two steps that meet in the reward profile. Grant finds the product's
 * pack, builds a reward with RewardOf, stores it under RewardID and reports whether the profile
 * holds it. Present looks the record up by the same id and applies it on the screen that ScreenOf
 * picks. Both need an initialized reward manager, and Present does nothing while the profile has
 * no record for the transaction, so Grant has to come first.
 */
#include "Game/Bank/BankPurchaseProcessor.h"

#include <fmt/format.h>

#include <exception>

#include "Core/Json/Json.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardRecord.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Rewards/RewardsQueueAction.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Interface/Bank/IPurchaseScreenProvider.h"

namespace Game::Bank {

void BankPurchaseProcessor::Inject(Engine::Container::Injector& injector) {
    // The reward manager is asked for with TryGet and may be missing, so Grant and Present test it
    // before use.
    Set(injector.Get<BankConfig>(), injector.TryGet<Core::Rewards::RewardManager>());
    // The screen providers are asked when a purchase shows, not now: an offer's manager needs
    // the purchase manager, which needs this processor.
    _container = injector.Source().weak_from_this();
}

std::shared_ptr<Core::Rewards::RewardScreenModel> BankPurchaseProcessor::ScreenOf(
    const Core::Purchasing::InventoryEntry& purchase, const Core::Rewards::RewardModel& model) const {
    // The lock fails when Inject has not run or the container is gone, and the default screen is
    // used then. The first provider to return a screen wins, so the order of ResolveAll matters;
    // null providers are skipped.
    if (auto container = _container.lock())
        for (const auto& provider : container->ResolveAll<Game::Interface::Bank::IPurchaseScreenProvider>())
            if (auto screen = provider ? provider->TryCreateScreen(purchase, model) : nullptr) return screen;
    return Core::Rewards::RewardsQueueAction::ScreenOf(model);
}

std::shared_ptr<Core::Rewards::Reward> BankPurchaseProcessor::RewardOf(
    const BankPack& pack, const Core::Purchasing::InventoryEntry& purchase) {
    // A reward stored with the purchase wins over the pack's. The pack's list is used only when
    // the purchase has none, and with both empty the result is null.
    if (purchase.Reward.empty()) {
        if (pack.Reward.empty()) {
            Engine::Log::Error(fmt::format("[Bank] The purchase {} of {} names no reward",
                                           purchase.TransactionId, purchase.ProductId));
            return nullptr;
        }
        return RewardOf(pack, purchase.Payload);
    }
    std::shared_ptr<Core::Rewards::Reward> sold;
    // A reward text that does not parse throws; turning that into null lets Grant report failure
    // instead of passing the exception on.
    try {
        sold = Core::Json::Json::Deserialize<std::shared_ptr<Core::Rewards::Reward>>(purchase.Reward);
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("[Bank] The reward of {} does not read: {}", purchase.TransactionId, error.what()));
        return nullptr;
    }
    // A null result leaves the list empty, and the check on packs.empty() comes first so that sold
    // is not dereferenced. The counts must also match: three entries that give two packs are
    // refused whole, not granted in part.
    const auto packs = sold ? sold->Packs() : std::vector<Core::Interface::Items::PackPtr>{};
    if (packs.empty() || packs.size() != sold->Entries().size()) {
        Engine::Log::Error(fmt::format("[Bank] The reward of {} grants nothing", purchase.TransactionId));
        return nullptr;
    }
    // A fresh copy: the stored reward carries only this purchase's id, type and payload.
    auto reward = sold->Clone();
    reward->SetType(Core::Interface::Items::TransactionType::Paid);
    reward->SetPayload(purchase.Payload);
    return reward;
}

std::shared_ptr<Core::Rewards::Reward> BankPurchaseProcessor::RewardOf(const BankPack& pack,
                                                                       const std::string& payload) {
    std::vector<std::shared_ptr<Core::Rewards::RewardItem>> items;
    for (const auto& item : pack.Reward) items.push_back(std::make_shared<Core::Rewards::RewardItem>(item));
    // The items are cloned with their packs: the configured pack stays as it is.
    auto reward = Core::Rewards::Reward(items).Clone();
    reward->SetType(Core::Interface::Items::TransactionType::Paid);
    reward->SetPayload(payload);
    return reward;
}

std::string BankPurchaseProcessor::SourceOf(const Core::Purchasing::InventoryEntry& purchase) {
    // A source of "menu" gives "bank:menu", and an empty one gives "bank:restore".
    return fmt::format("bank:{}", purchase.Source.empty() ? std::string("restore") : purchase.Source);
}

bool BankPurchaseProcessor::Grant(const Core::Purchasing::InventoryEntry& purchase) {
    const BankPack* pack = _config ? _config->Find(purchase.ProductId) : nullptr;
    if (!pack) return false;
    // Without a transaction id each such purchase would share the bare id "purchase_", and the
    // second would pass for one already stored.
    if (purchase.TransactionId.empty()) return false;
    if (!_rewards || !_rewards->Initialized()) {
        Engine::Log::Error(fmt::format(
            "[Bank] The reward of {} can not be stored before the profile has loaded", purchase.ProductId));
        return false;
    }
    auto profile = _rewards->Profile();
    const auto id = RewardID(purchase.TransactionId);
    // A repeated delivery of transaction "T1" finds "purchase_T1" here and reports success without
    // storing a second reward.
    if (profile->Has(id)) {
        Engine::Log::Info(fmt::format("[Bank] The reward of {} is stored already", purchase.TransactionId));
        return true;
    }
    auto reward = RewardOf(*pack, purchase);
    if (!reward) return false;
    // The id must be set before Store, since the check after it and Present both look the reward
    // up by it.
    reward->SetID(id);
    _rewards->Store(std::make_shared<Core::Rewards::RewardModel>(
        std::vector<std::shared_ptr<Core::Rewards::Reward>>{reward}, SourceOf(purchase)));
    // Success is read back from the profile, so true means the record is really there.
    if (profile->Has(id)) return true;
    Engine::Log::Error(fmt::format("[Bank] The reward of {} could not be stored", purchase.TransactionId));
    return false;
}

void BankPurchaseProcessor::Present(const Core::Purchasing::InventoryEntry& purchase) {
    if (!_rewards || !_rewards->Initialized()) return;
    auto profile = _rewards->Profile();
    const auto index = profile->IndexOf(RewardID(purchase.TransactionId));
    if (index < 0) return;
    const auto record = profile->Records()[static_cast<std::size_t>(index)];
    // The model is rebuilt from the record, so the reward and source shown are the stored ones,
    // not those of the purchase passed in.
    auto model = std::make_shared<Core::Rewards::RewardModel>(
        std::vector<std::shared_ptr<Core::Rewards::Reward>>{record->Reward()}, record->Source());
    _rewards->Apply(model, ScreenOf(purchase, *model));
}

std::vector<Engine::Sdk::ProductDefinition> BankPurchaseProcessor::Products() const {
    return _config ? _config->Products() : std::vector<Engine::Sdk::ProductDefinition>{};
}

}  // namespace Game::Bank
