/*
 * Answers questions about the player's lives from the item and recharge managers, and changes them
 * by applying transactions. Starting a level moves a life from held to in play; from there it is
 * either moved back or removed. Restoring pays first and then grants the missing lives as a
 * reward. Profile loads and completed transactions that touch lives refresh an analytics
 * parameter, and while lives are unlimited a delayed follow-up refreshes it again when that time
 * runs out. Dependencies must be set before the other methods are of use.
 */
#include "Game/Lives/LivesManager.h"

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Items/CheckedMath.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PackExtensions.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/Rechargeable.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Rewards/RewardManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Text/TextUtil.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesTransactionSource.h"

namespace Game::Lives {

using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::Transaction;
using Core::Items::TransientPack;
using Core::Items::UnlimitedPack;

LivesManager::LivesManager() = default;

// An exception that left a destructor would end the program, so a failing Dispose is logged
// instead.
LivesManager::~LivesManager() {
    try {
        Dispose();
    } catch (...) {
        Engine::Log::Error("[Lives] Dispose failed: " + Engine::Text::DescribeCurrentException());
    }
}

// The configuration, item settings and analytics come through TryGet and may be null, so the
// methods test for them before use.
void LivesManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Core::Items::ItemManager>(), injector.Get<Core::Items::RechargeManager>(),
        injector.Get<Core::Rewards::RewardManager>(), injector.TryGet<LivesConfig>(),
        injector.TryGet<Core::Items::ItemConfig>(), injector.TryGet<Core::Analytics::QAN>());
}

void LivesManager::Set(std::shared_ptr<Core::Items::ItemManager> itemManager,
                       std::shared_ptr<Core::Items::RechargeManager> rechargeManager,
                       std::shared_ptr<Core::Rewards::RewardManager> rewardManager,
                       std::shared_ptr<LivesConfig> config,
                       std::shared_ptr<Core::Items::ItemConfig> itemConfig,
                       std::shared_ptr<Core::Analytics::QAN> analytics) {
    _itemManager = std::move(itemManager);
    _rechargeManager = std::move(rechargeManager);
    _rewardManager = std::move(rewardManager);
    _config = std::move(config);
    _itemConfig = std::move(itemConfig);
    _analytics = std::move(analytics);
}

void LivesManager::DeclareHandlers(Core::Events::HandlerTable<LivesManager>& t) {
    t.On(Core::Events::ProfileEventSignal::LOADED, &LivesManager::Initialize, 0);
    t.On(Core::Events::ProfileEventSignal::LOADED, &LivesManager::UpdateGlobalLives, 2147483647);
    t.On(Core::Items::TransactionEvent::COMPLETE, &LivesManager::OnTransactionComplete, 0);
}

Core::Interface::Items::ItemReference LivesManager::Lives() const {
    return _config ? _config->Lives : Core::Interface::Items::ItemReference();
}

// True also guarantees that _config and _itemManager are set, so code behind this test
// dereferences both.
bool LivesManager::Owned() const {
    return _config && _itemManager && _itemManager->IsRegistered(_config->Lives);
}

// T picks the kind of pack, held or in play, for the same lives item. A pack that does not exist
// counts as 0, and a positive result implies Owned().
template <class T>
std::int32_t LivesManager::Amount() const {
    if (!Owned()) return 0;
    const auto pack = _itemManager->Get<T>(_config->Lives);
    return pack ? pack->Amount() : 0;
}

std::shared_ptr<Core::Items::Rechargeable> LivesManager::Rechargeable() const {
    return _config && _rechargeManager ? _rechargeManager->Get(_config->Lives) : nullptr;
}

// A refill rule supplies the count when there is one. Otherwise held and in-play lives are added,
// so 4 held and 1 in play give 5; the sum is made in 64 bits so that it cannot overflow before the
// clamp.
int LivesManager::CurrentLives() const {
    if (auto rechargeable = Rechargeable()) return rechargeable->Current();
    return Core::Items::Clamp32(std::int64_t{Amount<ConsumablePack>()} + Amount<TransientPack>());
}

// Without a refill rule the maximum equals the current count, which agrees with MissingLives
// giving 0.
int LivesManager::MaximumLives() const {
    auto rechargeable = Rechargeable();
    return rechargeable ? rechargeable->Maximum() : CurrentLives();
}

int LivesManager::MissingLives() const {
    auto rechargeable = Rechargeable();
    return rechargeable ? rechargeable->Missing() : 0;
}

// With a price of 100 and 3 lives missing this gives 300; with none missing, or no refill rule,
// the amount is 0.
ConsumablePack LivesManager::RestorePrice() const {
    if (!_config) return ConsumablePack();
    // Past the 32-bit range the price stays at its end: a price nobody can pay, not a wrapped one.
    return ConsumablePack(_config->Price.Reference(),
                          Core::Items::Clamp32(std::int64_t{_config->Price.Amount()} * MissingLives()));
}

// The result is also -1 when the lives item has no refill rule.
std::int64_t LivesManager::GetRechargeTime() const {
    auto rechargeable = Rechargeable();
    return rechargeable ? rechargeable->GetRechargeTime(false) : -1;
}

// A negative period is raised to 0, so HasUnlimitedLives can test for anything other than 0.
std::int64_t LivesManager::GetInfiniteTime() const {
    if (!Owned()) return 0;
    const auto pack = _itemManager->Get<UnlimitedPack>(_config->Lives);
    return pack ? std::max<std::int64_t>(0, pack->Period()) : 0;
}

bool LivesManager::HasConsumableLives() const {
    return Amount<ConsumablePack>() > 0;
}
bool LivesManager::HasTransientLives() const {
    return Amount<TransientPack>() > 0;
}
bool LivesManager::HasUnlimitedLives() const {
    return GetInfiniteTime() != 0;
}
// Lives in play do not count: with 0 held and 1 in play the answer is false, unless lives are
// unlimited.
bool LivesManager::HasLives() const {
    return HasConsumableLives() || HasUnlimitedLives();
}

// One transaction carries both changes, so the sum stays the same: 5 held and 0 in play become 4
// and 1. During unlimited time nothing moves, so the level puts no life at stake.
void LivesManager::ConsumeLives() {
    if (!Owned() || HasUnlimitedLives()) return;
    const auto lives = _config->Lives;
    _itemManager->Apply(
        std::make_shared<Transaction>(TransactionType::Void,
                                      Transaction::Packs{std::make_shared<ConsumablePack>(lives, -1),
                                                         std::make_shared<TransientPack>(lives, 1)},
                                      LivesTransactionSource::CONSUME_LIVES));
}

// Moves back everything in play, however many: 3 held and 2 in play become 5 and 0. A positive
// count implies a configuration, so _config needs no test of its own.
void LivesManager::RecoverLives() {
    const int inPlay = Amount<TransientPack>();
    if (inPlay <= 0) return;
    const auto lives = _config->Lives;
    _itemManager->Apply(
        std::make_shared<Transaction>(TransactionType::Void,
                                      Transaction::Packs{std::make_shared<TransientPack>(lives, -inPlay),
                                                         std::make_shared<ConsumablePack>(lives, inPlay)},
                                      LivesTransactionSource::RECOVER_LIVES));
}

// No held pack balances the removal, so these lives are lost: 3 held and 2 in play become 3 and 0.
void LivesManager::ForfeitLives() {
    const int inPlay = Amount<TransientPack>();
    if (inPlay <= 0) return;
    _itemManager->Apply(std::make_shared<Transaction>(
        TransactionType::Game, std::make_shared<TransientPack>(_config->Lives, -inPlay),
        LivesTransactionSource::FORFEIT_LIVES));
}

bool LivesManager::RestoreLives(const std::string& source, bool silent,
                                std::shared_ptr<Core::Interface::UI::IUILifecycle>* screen) {
    // Cleared first, so the caller's pointer is empty on each early return.
    if (screen) screen->reset();
    // Nothing is charged in this case. It also covers a missing configuration or refill rule, so
    // _config is known to be set below.
    if (MissingLives() == 0) return true;
    const auto price = std::make_shared<ConsumablePack>(RestorePrice());
    // The transaction type follows the item that pays, with Game as the fallback when there are no
    // item settings.
    const TransactionType type =
        _itemConfig ? _itemConfig->GetType(price->Reference()) : TransactionType::Game;
    // The payment and the reward model share this payload, which ties the grant to the purchase.
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    auto payment = std::make_shared<Transaction>(payload, type, Core::Items::PackExtensions::Negate(price),
                                                 LivesTransactionSource::RESTORE_LIVES);
    // A refusal by either call returns before the reward is built, so no lives are granted without
    // payment.
    if (!_itemManager->Check(*payment) || !_itemManager->Apply(payment)) return false;
    // Logged once the payment has gone through, so a refused payment is never reported.
    Track(RestoreSuccessEvent, source);

    auto view = std::make_shared<Core::Interface::Rewards::RewardView>();
    auto reward = std::make_shared<Core::Rewards::Reward>(
        Core::Rewards::Reward::Entries_t{std::make_shared<Core::Rewards::RewardEntry>(
            std::make_shared<Core::Rewards::RewardItem>(
                std::make_shared<ConsumablePack>(_config->Lives, MissingLives())),
            view)});
    auto model = std::make_shared<Core::Rewards::RewardModel>(type, payload, reward,
                                                              LivesTransactionSource::RESTORE_LIVES);
    std::shared_ptr<Core::Rewards::RewardScreenModel> screenModel;
    // A silent restore passes a null screen model, while the lives are still stored and applied.
    if (!silent) {
        screenModel = std::make_shared<Core::Rewards::RewardScreenModel>(model->Rewards());
        screenModel->AutoTake = true;
    }
    auto lifecycle = _rewardManager->StoreAndApply(model, screenModel);
    if (screen) *screen = std::move(lifecycle);
    return true;
}

// Reads the counts at the moment of the call, which is why RestoreLives calls it before the grant:
// with 3 missing at 100 each it reports 3 and 300, figures the grant would change.
void LivesManager::Track(const std::string& event, const std::string& source) {
    if (!_analytics) return;
    Core::Common::Properties properties;
    properties.Add("current_count", CurrentLives());
    properties.Add("missing_count", MissingLives());
    properties.Add("restore_price", RestorePrice().Amount());
    properties.Add("source", source);
    _analytics->LogEvent(event, properties);
}

// Lives still in play when a profile loads are forfeited, not handed back.
void LivesManager::Initialize() {
    ForfeitLives();
    _initialized = true;
}

// Reports -1 for unlimited lives. With 90 seconds left it sends -1 and schedules a follow-up in 90
// seconds, which sends the real count, or waits again if the time was extended meanwhile.
void LivesManager::UpdateGlobalLives() {
    if (!Rechargeable()) return;
    const bool unlimited = HasUnlimitedLives();
    if (_analytics) _analytics->SetParameter(GlobalLivesParameter, unlimited ? -1 : CurrentLives());
    // One follow-up at a time: a newer one replaces the pending one.
    if (_followUp) {
        // Cancelled before it is dropped, because the waiting coroutine holds a token of its own
        // and would otherwise still wake up.
        _followUp->Cancel();
        _followUp.reset();
    }
    const auto remaining = GetInfiniteTime();
    if (remaining >= 1) {
        _followUp = std::make_shared<Engine::Tasks::CancellationTokenSource>();
        FollowUp(remaining, _followUp->Token()).Forget();
    }
}

// The self pointer keeps the manager alive across the wait, so the object must be owned by a
// shared_ptr; shared_from_this throws otherwise.
Engine::Tasks::Task<> LivesManager::FollowUp(std::int64_t seconds, Engine::Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await Engine::Tasks::Delay(static_cast<double>(seconds), token, true);
    // A cancelled follow-up must leave _followUp alone, since the field may already hold its
    // successor.
    if (token.IsCancellationRequested()) co_return;
    // Dropped before the refresh, so that UpdateGlobalLives does not cancel the source of the
    // follow-up now running.
    _followUp.reset();
    UpdateGlobalLives();
}

void LivesManager::OnTransactionComplete(const Core::Items::TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!transaction || !_config) return;
    for (const auto& pack : transaction->GetPacks()) {
        // One match is enough: a ConsumeLives transaction holds two packs for the lives item but
        // causes a single refresh.
        if (pack && pack->Reference() == _config->Lives) {
            UpdateGlobalLives();
            return;
        }
    }
}

// Can be called repeatedly: the destructor calls it again, and after an earlier call it finds
// nothing to cancel.
void LivesManager::Dispose() {
    if (_followUp) {
        _followUp->Cancel();
        _followUp.reset();
    }
}

}  // namespace Game::Lives
