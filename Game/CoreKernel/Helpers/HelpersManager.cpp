/*
 * Looks a helper up in the config by its item and carries out its use, purchase, ad reward or
 * unlock. A use passes through the registered consumers and ends in a usage count, a notice or
 * nothing; the other paths become transactions on the item manager. Coin and ad purchases are
 * announced as a HelperEvent once granted, while a use is announced before it is tried. Inject has
 * to run before any of this, because it fills the services that the methods share.
 */
#include "Game/CoreKernel/Helpers/HelpersManager.h"

#include <utility>

#include <fmt/format.h>

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Items/AnchorContext.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PackExtensions.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/Helpers/BuyBoosterWindowModel.h"
#include "Game/CoreKernel/Helpers/FeatureUnlockPriorities.h"
#include "Game/CoreKernel/Helpers/HelperEvent.h"
#include "Game/CoreKernel/Helpers/HelpersConfig.h"
#include "Game/CoreKernel/Helpers/HelpersStatistics.h"
#include "Game/CoreKernel/Helpers/UnlockHelperQueueAction.h"
#include "Game/Interface/Bank/IBankManager.h"

namespace Game::CoreKernel::Helpers {

namespace {

using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::Transaction;

}  // namespace

void HelpersManager::DeclareHandlers(Core::Events::HandlerTable<HelpersManager>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &HelpersManager::OnGameStateChanged, 0);
}

// Services fetched with TryGet may be null, and the methods that use them test for that first.
// Without the feature unlock service, for example, IsHelperUnlocked answers false for every helper
// and no unlock window is queued.
void HelpersManager::Inject(Engine::Container::Injector& injector) {
    _windowManager = injector.TryGet<Core::UI::WindowManager>();
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _itemManager = injector.Get<Core::Items::ItemManager>();
    _bankManager = injector.TryGet<Game::Interface::Bank::IBankManager>();
    _itemConfig = injector.TryGet<Core::Items::ItemConfig>();
    _config = injector.Get<HelpersConfig>();
    _statistics = injector.TryGet<HelpersStatistics>();
    _noticeController = injector.TryGet<Core::UI::NoticeController>();
    _featureUnlockManager = injector.TryGet<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    _actionQueue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
}

std::shared_ptr<HelperConfig> HelpersManager::Get(const Core::Interface::Items::ItemReference& item) const {
    return _config ? _config->Get(item) : nullptr;
}

// Consumers are asked in the order they were registered, so an earlier one can keep an item from a
// later one. Null is dropped here because TryApplyHelper dereferences each entry without a test.
void HelpersManager::RegisterConsumer(std::shared_ptr<Consumes::IItemConsumer> consumer) {
    if (consumer) _consumers.push_back(std::move(consumer));
}

bool HelpersManager::TryApplyHelper(const Core::Interface::Items::ItemReference& item) {
    // A consumer may tear down the scene that owns this service.
    const auto self = shared_from_this();
    // May be null for an item that has no helper config. The consumers are still asked; only the
    // usage count and the fallback message depend on it.
    const auto config = Get(item);
    // Sent before any consumer has answered, so APPLY reports an attempt and not a success.
    Send(HelperEvent::APPLY, config);
    std::shared_ptr<Consumes::IItemConsumeResult> answer;
    // A consumer may register another while it is asked: walk a copy.
    const auto consumers = _consumers;
    for (const auto& consumer : consumers) {
        answer = consumer->TryApplyItem(item);
        // A null answer or None passes the item on; any other result ends the search. With answers
        // None, Success, the second consumer settles it and a third is never asked.
        if (answer && answer->Result() != Consumes::ResultType::None) break;
        // Without this, a None from the last consumer would survive the loop and be treated below
        // as a refusal with a notice.
        answer.reset();
    }
    if (!answer) return false;
    if (answer->Result() == Consumes::ResultType::Success) {
        if (_statistics && config) _statistics->TrackHelperUsage(*config);
        return true;
    }
    const std::string value = answer->Value();
    // The refusing consumer's own text comes first, then the helper's general message; with
    // neither, the key is empty.
    ShowNotice(!value.empty() ? value : config ? config->CannotApplyMessageKey() : std::string());
    return false;
}

bool HelpersManager::IsHelperUnlocked(const HelperConfig* config) const {
    return config && _featureUnlockManager && _featureUnlockManager->IsUnlocked(config->FeatureID());
}

// Without the feature unlock service this answers false and leaves level as the caller set it, so
// level is to be read only after true.
bool HelpersManager::TryGetHelperUnlockLevel(const HelperConfig& config, int& level) const {
    return _featureUnlockManager && _featureUnlockManager->TryGetUnlockLevel(config.FeatureID(), level);
}

void HelpersManager::ShowLockedHint() {
    ShowNotice(_config ? _config->LockedHintMessageKey() : std::string());
}

void HelpersManager::ShowNotice(const std::string& key) {
    if (!_noticeController) return;
    auto model =
        std::make_shared<Core::UI::TextNoticeModel>(Core::Interface::Localization::LocalizationText(key));
    // The new model is stored before the controller is called, so LastNotice already returns it
    // during those calls. On the first notice last is null and both branches below are skipped.
    auto last = std::exchange(_lastNoticeModel, model);
    // The controller drops a notice asked for while another is current: its own goes first.
    if (last && _noticeController->Current() == last) {
        // The task is not awaited: the caller gets control back while the controller is still
        // replacing the old notice.
        _noticeController->ShowNext(model).Forget();
        return;
    }
    // The earlier notice is not the current one here, so it is withdrawn separately before the new
    // one is shown.
    if (last) _noticeController->Hide(last);
    _noticeController->Show(model);
}

// The item is taken by value because the coroutine can outlive the caller's argument; a reference
// could dangle after the first suspension.
Engine::Tasks::Task<bool> HelpersManager::BuyHelperProcess(Core::Interface::Items::ItemReference item) {
    const auto self = shared_from_this();
    if (self->_config && self->_config->FastBuyBooster()) co_return self->BuyHelper(item);
    co_return co_await self->ShowBuyWindow(item);
}

Engine::Tasks::Task<bool> HelpersManager::ShowBuyWindow(Core::Interface::Items::ItemReference item) {
    // Keeps the manager alive while the coroutine is suspended, even if its scene's container lets
    // go of it in the meantime.
    const auto self = shared_from_this();
    const auto config = self->Get(item);
    if (!config) {
        Engine::Log::Error(
            fmt::format("[HelpersManager] Cannot find helper config for {0}", item.ToString()));
        co_return false;
    }
    if (!self->_windowManager) co_return false;
    auto model = std::make_shared<BuyBoosterWindowModel>(config);
    self->_windowManager->Show(model);
    // The result is read only after the window has hidden. Any result other than Bought, such as
    // one left by closing the window, gives false.
    co_await model->HideCompletion();
    co_return model->Result() == BuyBoosterResult::Bought;
}

bool HelpersManager::BuyHelper(const Core::Interface::Items::ItemReference& item) {
    const auto config = Get(item);
    // A helper without a price or a coin reward cannot be bought this way. This and the
    // registration test below end quietly, without opening the shop, since more currency would not
    // help.
    if (!config || !config->Price() || !config->RewardForCoins() || !_itemManager) return false;
    const auto& price = *config->Price();
    if (!_itemManager->IsRegistered(price.Reference()) ||
        !_itemManager->IsRegistered(config->RewardForCoins()->Reference()))
        return false;
    // The payment, the grant and a possible refund all carry this payload, type and source, which
    // ties them together as one purchase.
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    const TransactionType type =
        _itemConfig ? _itemConfig->GetType(price.Reference()) : TransactionType::Game;
    const std::string source = BuyTrickSource + config->AnalyticsName();
    // The price is stored as a positive pack and negated to be taken: a price of 100 is applied as
    // -100.
    auto pay = std::make_shared<Transaction>(payload, type,
                                             Core::Items::PackExtensions::Negate(config->Price()), source);
    auto grant = std::make_shared<Transaction>(
        payload, type, std::make_shared<ConsumablePack>(*config->RewardForCoins()), source);
    // The reward is checked before the price is taken, so a grant that cannot apply costs nothing.
    if (!_itemManager->Check(*grant)) {
        Engine::Log::Error(fmt::format("[HelpersManager] The reward of {0} cannot be granted", source));
        return false;
    }
    // A failed check and a failed payment are handled alike: nothing has been granted yet, so the
    // shop is opened and the purchase ends.
    if (!_itemManager->Check(*pay) || !_itemManager->Apply(pay)) {
        if (_bankManager)
            _bankManager->Show(BuyTrickSource + item.AssetName(), Game::Interface::Bank::BankReason::User,
                               Game::Interface::Bank::BankOption::ShowClose);
        return false;
    }
    // Apply can still fail after the earlier check has passed, and by now the price has been
    // taken.
    if (!_itemManager->Apply(grant)) {
        Engine::Log::Error(
            fmt::format("[HelpersManager] The purchase of {0} failed; its price is given back", source));
        // The refund applies the price without negation, so a payment of -100 is balanced by +100.
        _itemManager->Apply(
            std::make_shared<Transaction>(payload, type, std::make_shared<ConsumablePack>(price), source));
        return false;
    }
    // Sent after both transactions, so a listener that reads the balance finds the price gone and
    // the reward present.
    Send(HelperEvent::BOUGHT_FOR_COINS, config);
    return true;
}

bool HelpersManager::BuyHelperForAds(const Core::Interface::Items::ItemReference& item,
                                     const std::string& source) {
    const auto config = Get(item);
    if (!config || !config->RewardForAds() || !_itemManager) return false;
    // There is no price to take, so a single transaction is enough, and its result alone decides
    // both the event and the answer.
    const bool granted = _itemManager->Apply(std::make_shared<Transaction>(
        TransactionType::Advt, std::make_shared<ConsumablePack>(*config->RewardForAds()), source));
    if (granted) Send(HelperEvent::BOUGHT_FOR_ADS, config);
    return granted;
}

bool HelpersManager::UnlockHelper(const Core::Interface::Items::ItemReference& item,
                                  const std::string& source) {
    const auto config = Get(item);
    if (!config) return false;
    if (_featureUnlockManager && !_featureUnlockManager->IsUnlocked(config->FeatureID()))
        _featureUnlockManager->Unlock(config->FeatureID());
    // False does not mean that the helper is still locked: with no unlock reward, the feature has
    // been unlocked above and the answer is still false.
    if (!config->UnlockReward() || !_itemManager) return false;
    Core::Interface::Items::PackPtr reward = std::make_shared<ConsumablePack>(*config->UnlockReward());
    auto context = std::make_shared<Core::Items::AnchorContext>();
    context->AddPacks({reward});
    return _itemManager->Apply(std::make_shared<Transaction>(TransactionType::Free, reward, source, context));
}

// Only queues the windows and unlocks nothing itself. Helpers due at the same time are queued with
// one shared priority, in config order.
void HelpersManager::OnGameStateChanged() {
    if (!_config || !_featureUnlockManager || !_actionQueue) return;
    for (const auto& helper : _config->Helpers())
        if (helper && _featureUnlockManager->ShouldBeUnlocked(helper->FeatureID()))
            _actionQueue->Enqueue(FeatureUnlockPriorities::UnlockHelper,
                                  std::make_shared<UnlockHelperQueueAction>(helper));
}

void HelpersManager::Send(const char* type, const std::shared_ptr<HelperConfig>& config) {
    if (_dispatcher) _dispatcher->Dispatch(HelperEvent(type, config));
}

}  // namespace Game::CoreKernel::Helpers
