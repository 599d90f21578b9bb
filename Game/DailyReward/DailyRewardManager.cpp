/*
 * Decides which gift and which chain link the player may take, pays them out and records the
 * result in the profile. The profile holds the pool indices, the number of links taken and the
 * cooldown end times, while the settings hold the pools, so each lookup wraps a stored index into
 * the current pool. Services must be set before Initialize, which publishes the manager through
 * the mediator and moves expired cooldowns on. Collecting goes from the checks to the reward, then
 * analytics, then the profile, and last the event, so listeners see the new state. Remote
 * overrides can replace the configuration between any two calls.
 */
#include "Game/DailyReward/DailyRewardManager.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Analytics/QAN.h"
#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Items/TransactionType.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardProfile.h"
#include "Game/DailyReward/DailyRewardStartQueueAction.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"

namespace Game::DailyReward {

namespace {

using Core::Common::TimeMachine;

// Cooldown end times are written and compared with this clock; the once-a-day window uses
// NowSeconds instead, so the two kinds of value must not be mixed.
std::int64_t UnixNow() {
    return TimeMachine::NowUnixSeconds(true);
}

// Local seconds to the local day number, compared as 32-bit as stored by earlier versions.
std::int32_t LocalDay(std::int64_t localSeconds) {
    return static_cast<std::int32_t>(localSeconds / TimeMachine::DAY_IN_S);
}

// Each pack is cloned, so the reward is built from its own packs and not from those the
// configuration holds. Null packs are skipped, which can leave a reward with no items.
std::shared_ptr<Core::Rewards::Reward> RewardOf(const RewardData& data) {
    std::vector<std::shared_ptr<Core::Rewards::RewardItem>> items;
    items.reserve(data.Packs.size());
    for (const auto& pack : data.Packs)
        if (pack) items.push_back(std::make_shared<Core::Rewards::RewardItem>(pack->Clone()));
    return std::make_shared<Core::Rewards::Reward>(items);
}

}  // namespace

DailyRewardManager::DailyRewardManager()
    : _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {}

DailyRewardManager::~DailyRewardManager() = default;

// A configuration update reapplies the override to the settings; a game state change offers the
// automatic window to the action queue.
void DailyRewardManager::DeclareHandlers(Core::Events::HandlerTable<DailyRewardManager>& t) {
    t.On(Core::RemoteConfig::RemoteConfigEvent::UPDATE, &DailyRewardManager::OnRemoteConfigUpdate, 0)
        .On(Core::Interface::GameState::GameStateEvent::CHANGED, &DailyRewardManager::Produce, INT_MIN);
}

// The profile manager is the one service fetched with Get, since Profile() uses it unchecked. The
// others come from TryGet and are tested for null before use, so a new use needs the same test.
void DailyRewardManager::Inject(Engine::Container::Injector& injector) {
    Set({injector.TryGet<DailyRewardSettings>(), injector.TryGet<Core::Requirements::RequirementChecker>(),
         injector.Get<Core::Interface::Profile::IProfileManager>(),
         injector.TryGet<Core::UI::WindowManager>(), injector.TryGet<Core::Rewards::RewardManager>(),
         injector.TryGet<Core::Events::EventDispatcher>(), injector.TryGet<DailyRewardMediator>(),
         injector.TryGet<Core::Interface::ActionQueue::IActionQueue>(),
         injector.TryGet<Core::Interface::RemoteConfig::IRemoteConfigRepository>(),
         injector.TryGet<Core::Analytics::QAN>()},
        injector.Source().weak_from_this());
}

void DailyRewardManager::Set(Services services, std::weak_ptr<Engine::Container::Container> container) {
    _services = std::move(services);
    _container = std::move(container);
    // Applied at once, so an override that is already in the repository takes effect before
    // Initialize checks the activation requirements.
    OnRemoteConfigUpdate();
}

const DailyRewardConfig& DailyRewardManager::Config() const {
    // Stands in when there are no settings, so callers can read pools and cooldowns without a null
    // test and simply find the defaults.
    static const DailyRewardConfig none;
    return _services.settings ? _services.settings->Config() : none;
}

std::shared_ptr<DailyRewardProfile> DailyRewardManager::Profile() const {
    return _services.profiles->Get<DailyRewardProfile>();
}

Engine::Tasks::Task<> DailyRewardManager::Initialize() {
    // Done even when the feature turns out inactive, so users of the mediator must look at
    // IsActive themselves. It needs the manager to be owned by a shared_ptr already, which is why
    // it cannot happen in the constructor.
    if (_services.mediator) _services.mediator->SetDailyRewardManager(shared_from_this());
    if (_cancellation) _token = _cancellation->Token();
    // Without its asset the feature has nothing to offer.
    _active =
        _services.settings && (!_services.checker || _services.checker->Check(Config().ActivateRequirements));
    if (_active) {
        TryUpdateFreeReward();
        TryUpdateChainReward();
    }
    return Engine::Tasks::CompletedTask();
}

void DailyRewardManager::Dispose() {
    // Cleared only while the mediator still points here; if another manager has registered
    // meanwhile, its entry is kept.
    if (_services.mediator && _services.mediator->DailyRewardManager().get() == this)
        _services.mediator->SetDailyRewardManager(nullptr);
    // Taking the source out of the field first makes a second Dispose do nothing here.
    if (auto source = std::exchange(_cancellation, nullptr)) {
        source->Cancel();
        source->Dispose();
    }
}

std::shared_ptr<Core::Interface::UI::IUILifecycle> DailyRewardManager::ShowWindow(bool isAuto) {
    // Expired cooldowns are moved on before the window is created, so it opens on the next gift or
    // chain and not on the finished one.
    TryUpdateFreeReward();
    TryUpdateChainReward();
    if (!_services.windows) return nullptr;
    return _services.windows->Show(std::make_shared<DailyRewardWindowModel>(isAuto));
}

void DailyRewardManager::RegisterAutoShow(bool isAutoShow) {
    // A window opened by hand leaves the day's automatic showing available, unless the
    // configuration makes every opening count.
    if (isAutoShow || Config().AlwaysResetAutoCooldown)
        Profile()->SetLastAutoShow(TimeMachine::NowSeconds(true));
}

bool DailyRewardManager::CanAutoShowMainWindow() const {
    // Compares calendar days, not elapsed time: shown at 23:59, it may show again at 00:01, two
    // minutes later. If the clock is set back to an earlier day, the answer stays false until the
    // stored day has passed.
    return LocalDay(Profile()->LastAutoShow()) < LocalDay(TimeMachine::NowSeconds(true));
}

// Switches the feature on without checking the requirements again, then announces the manager as a
// widget provider, because GetWidget returned null while it was inactive. The flag is set first so
// that a listener asking for the widget at once gets it.
void DailyRewardManager::Activate() {
    _active = true;
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(Game::Interface::GameFlow::WidgetProviderEvent(
            Game::Interface::GameFlow::WidgetProviderEvent::REGISTERED,
            std::static_pointer_cast<Game::Interface::GameFlow::IWidgetProvider>(shared_from_this())));
}

void DailyRewardManager::TryUpdateCooldowns() {
    TryUpdateFreeReward();
    TryUpdateChainReward();
}

void DailyRewardManager::TryUpdateFreeReward() {
    auto profile = Profile();
    // The stored flag stays set after the cooldown ends; this is the step that clears it and moves
    // to the next gift. An uncollected gift is never skipped, however much time passes.
    if (profile->IsFreeRewardCollected() && UnixNow() >= profile->FreeRewardTimestamp()) ResetFreeReward();
}

void DailyRewardManager::TryUpdateChainReward() {
    // A chain with no link taken has no running cooldown, so it stays in place. One that was
    // started is replaced when its time is up, even if links are left in it.
    if (IsChainRewardAnyCollected() && UnixNow() >= Profile()->ChainRewardTimestamp()) ResetChainReward();
}

int DailyRewardManager::Wrap(std::int64_t index, std::size_t size) {
    if (size == 0) return 0;
    const auto count = static_cast<std::int64_t>(size);
    // The second modulo brings negative indices into range, as % keeps the sign in C++. With a
    // size of 3, index 7 gives 1, and -1 gives (-1 + 3) % 3 = 2. An empty pool gives 0, which is
    // not a valid element, so callers test for that before indexing.
    return static_cast<int>(((index % count) + count) % count);
}

int DailyRewardManager::FreeIndex() const {
    return Wrap(Profile()->LastFreeReward(), Config().FreeRewardsPool.size());
}

int DailyRewardManager::ChainIndex() const {
    return Wrap(Profile()->LastChainReward(), Config().ChainRewardsPool.size());
}

// Steps from the wrapped index, not the stored one, so a stored 5 in a pool of 3 counts as 2 and
// the next gift is 0. The old end time is left alone; it has no effect once the flag is cleared.
void DailyRewardManager::ResetFreeReward() {
    auto profile = Profile();
    profile->SetLastFreeReward(
        Wrap(static_cast<std::int64_t>(FreeIndex()) + 1, Config().FreeRewardsPool.size()));
    profile->SetFreeRewardCollected(false);
}

void DailyRewardManager::ResetChainReward() {
    auto profile = Profile();
    profile->SetLastChainReward(
        Wrap(static_cast<std::int64_t>(ChainIndex()) + 1, Config().ChainRewardsPool.size()));
    // Zero links taken also marks the cooldown as not running, so the stored end time needs no
    // reset.
    profile->SetChainRewardActiveIndex(0);
}

// The reference points into the current configuration, or to an empty entry when the pool is
// empty. Do not keep it across a wait, during which an override may arrive.
const RewardData& DailyRewardManager::GetFreeReward() const {
    static const RewardData none;
    const auto& pool = Config().FreeRewardsPool;
    return pool.empty() ? none : pool[static_cast<std::size_t>(FreeIndex())];
}

const RewardChainData& DailyRewardManager::GetChainRewards() const {
    static const RewardChainData none;
    const auto& pool = Config().ChainRewardsPool;
    return pool.empty() ? none : pool[static_cast<std::size_t>(ChainIndex())];
}

// Uses at(), so an index outside the chain throws std::out_of_range. TryCollectChainReward checks
// its index first.
const PaidRewardData& DailyRewardManager::GetChainReward(int index) const {
    return GetChainRewards().Rewards.at(static_cast<std::size_t>(index));
}

// Asks the clock as well as the flag, because the flag outlives the cooldown until
// TryUpdateFreeReward runs. With an end time of 1000, the gift counts as available at 1001
// although the flag is still set.
bool DailyRewardManager::IsFreeRewardCollected() const {
    auto profile = Profile();
    return profile->IsFreeRewardCollected() && UnixNow() <= profile->FreeRewardTimestamp();
}

// Seconds left, negative once the cooldown is over; ShortDuration shows such values as 0.
std::int64_t DailyRewardManager::GetFreeRewardEstimatedTime() const {
    return Profile()->FreeRewardTimestamp() - UnixNow();
}

std::int64_t DailyRewardManager::GetChainRewardEstimatedTime() const {
    return Profile()->ChainRewardTimestamp() - UnixNow();
}

bool DailyRewardManager::IsChainRewardAnyCollected() const {
    return Profile()->ChainRewardActiveIndex() > 0;
}

bool DailyRewardManager::IsChainRewardCooldownActive() const {
    // False from the exact second of the end time, which is the moment TryUpdateChainReward may
    // reset the chain.
    return IsChainRewardAnyCollected() && UnixNow() < Profile()->ChainRewardTimestamp();
}

// The active index is also the number of links taken: at 2, links 0 and 1 are collected, link 2 is
// next and later ones are still closed.
bool DailyRewardManager::IsChainRewardCollected(int index) const {
    return index < Profile()->ChainRewardActiveIndex();
}

bool DailyRewardManager::IsChainRewardActive(int index) const {
    return index == Profile()->ChainRewardActiveIndex();
}

int DailyRewardManager::GetChainRewardActiveIndex() const {
    return Profile()->ChainRewardActiveIndex();
}

int DailyRewardManager::CalculateAvailableRewardsAmount() const {
    const auto& pool = Config().ChainRewardsPool;
    if (pool.empty()) return 0;
    const int free = IsFreeRewardCollected() ? 0 : 1;
    int chain = ChainIndex();
    int next = Profile()->ChainRewardActiveIndex();
    // An expired chain is counted as if it had already been reset, without writing to the profile,
    // so this const method agrees with what the next update will produce.
    if (IsChainRewardAnyCollected() && UnixNow() >= Profile()->ChainRewardTimestamp()) {
        chain = Wrap(static_cast<std::int64_t>(chain) + 1, pool.size());
        next = 0;
    }
    const int links = static_cast<int>(pool[static_cast<std::size_t>(chain)].Rewards.size());
    // With the gift available and 2 of 5 links taken, the result is 1 + 3 = 4; once that chain
    // expires and the next has 4 links, it is 1 + 4 = 5. The max guards against a shorter chain
    // from an override, where more links were taken than now exist.
    return free + std::max(0, links - next);
}

void DailyRewardManager::CollectFreeReward(std::shared_ptr<Core::Items::TransactionContext> context,
                                           const std::string& source) {
    if (IsFreeRewardCollected() || Config().FreeRewardsPool.empty()) return;
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    auto model = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Free,
                                                              payload, RewardOf(GetFreeReward()),
                                                              RewardSource, std::move(context));
    if (_services.rewards) _services.rewards->StoreAndApply(model);
    // Logged before the profile changes, so the event carries the position of the reward just
    // given. The payload is the one in the reward model, which ties the two records together.
    Track("daily_reward_free", source, payload);
    auto profile = Profile();
    profile->SetFreeRewardCollected(true);
    profile->SetFreeRewardTimestamp(UnixNow() + Config().FreeRewardCooldown);
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(Core::Events::SignalEvent(DailyRewardEvent::FREE_REWARD_COLLECTED));
}

Engine::Tasks::Task<> DailyRewardManager::TryCollectChainReward(
    std::shared_ptr<Core::Items::TransactionContext> context, std::string source) {
    // Keeps the manager alive while the coroutine is suspended, even if the home scene lets go of
    // it during the ad.
    auto self = shared_from_this();
    // One link at a time: a second press while the ad plays would pay the same link again.
    if (self->_collecting) co_return;
    const int index = self->GetChainRewardActiveIndex();
    if (index < 0 || index >= static_cast<int>(self->GetChainRewards().Rewards.size())) co_return;
    auto container = self->_container.lock();
    const auto& price = self->GetChainReward(index).Price;
    if (!container || !price) co_return;
    auto model = price->Create(*container);
    if (!model) co_return;
    // Set only after the checks above, so their early exits cannot leave it stuck. From here it
    // must be cleared on every way out, including an exception, or no link could be collected
    // again.
    self->_collecting = true;
    bool paid = false;
    try {
        paid = co_await model->TryGet();
    } catch (...) {
        self->_collecting = false;
        throw;
    }
    self->_collecting = false;
    if (!paid) co_return;
    // Read again: the configuration may have changed while the ad played.
    auto profile = self->Profile();
    const int next = profile->ChainRewardActiveIndex();
    // The chain may have become shorter or been reset during the wait, so the index is tested
    // again and the reward is taken from the current chain.
    if (next < 0 || next >= static_cast<int>(self->GetChainRewards().Rewards.size())) co_return;
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    auto reward = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Advt,
                                                               payload, RewardOf(self->GetChainReward(next)),
                                                               RewardSource, std::move(context));
    if (self->_services.rewards) self->_services.rewards->StoreAndApply(reward);
    self->Track("daily_reward_advt", source, payload);
    // Only the first link starts the cooldown. With 86400 seconds configured and the first link
    // taken at 1000, the chain ends at 87400, and a second link taken at 5000 does not move that.
    if (next == 0) profile->SetChainRewardTimestamp(UnixNow() + self->Config().ChainRewardCooldown);
    profile->SetChainRewardActiveIndex(next + 1);
    if (self->_services.dispatcher)
        self->_services.dispatcher->Dispatch(
            Core::Events::SignalEvent(DailyRewardEvent::CHAIN_REWARD_COLLECTED));
}

void DailyRewardManager::Track(const std::string& event, const std::string& source,
                               const std::string& payload) {
    if (!_services.qan) return;
    auto profile = Profile();
    Core::Common::Properties properties;
    // Positions are reported from 1, so the first gift, chain and link are logged as 1 while the
    // profile stores 0.
    properties.Add("free_chain", FreeIndex() + 1);
    properties.Add("advt_chain", ChainIndex() + 1);
    properties.Add("advt_index", profile->ChainRewardActiveIndex() + 1);
    if (!payload.empty()) properties.Add("payload", payload);
    properties.Add("status", std::string(CalculateAvailableRewardsAmount() > 0 ? "ready" : "timer"));
    properties.Add("source", source);
    _services.qan->LogEvent(event, properties);
}

std::shared_ptr<Core::Interface::UI::IUIModuleInjection> DailyRewardManager::GetWidget() {
    if (!_active || !_services.settings || _services.settings->Widget().empty()) return nullptr;
    return std::make_shared<Core::UI::UIModuleInjection>(
        Core::Common::AssetKey(Core::Common::TemplateReference(_services.settings->Widget())),
        Game::Interface::GameFlow::IWidgetProvider::HomeWidgetsRoot, WidgetId,
        std::numeric_limits<int>::max());
}

void DailyRewardManager::OnRemoteConfigUpdate() {
    auto& settings = _services.settings;
    if (!settings || !_services.repository) return;
    auto update = _services.repository->Get<std::shared_ptr<DailyRewardConfig>>(settings->Key(), nullptr);
    if (update) {
        if (auto error = update->Check()) {
            Engine::Log::Warning(fmt::format("[DailyReward] Remote configuration refused: {}", *error));
            // Leaving here keeps the configuration in force; a refused override never reaches
            // Alter. A null update skips the check and is passed on.
            return;
        }
    }
    if (settings->Alter(std::move(update))) settings->Apply();
}

void DailyRewardManager::Produce() {
    if (!_active || !_services.queue) return;
    _services.queue->Enqueue(DailyRewardActionPriorities::DailyRewardAuto,
                             std::make_shared<DailyRewardStartQueueAction>());
}

}  // namespace Game::DailyReward
