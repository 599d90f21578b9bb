/*
 * Runs the daily cycle of the quests: rolls a set for the day, pays points for completed ones,
 * grants rewards as the points reach thresholds and starts over when the local day changes. The
 * profile holds the day, the quest records and the granted index, while the points are an item's
 * balance. TryUpdateQuests drives the cycle: it pays what the old day still owes, waits for the
 * reward screen to close, rolls through UpdateQuests and leaves WaitUpdateQuests polling for the
 * next day. Initialize has to come first, as it takes the token that Dispose cancels.
 */
#include "Game/DailyQuest/DailyQuestMetaManager.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Common/Base/PayloadGenerator.h"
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
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/DailyQuest/DailyQuestEvent.h"
#include "Game/DailyQuest/DailyQuestMediator.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestQueueActions.h"
#include "Game/DailyQuest/DailyQuestTaskManager.h"
#include "Game/DailyQuest/DailyQuestTracker.h"
#include "Game/DailyQuest/DailyQuestWindow.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"

namespace Game::DailyQuest {

namespace {

using Core::Common::TimeMachine;

// Clones the packs, so the reward gets its own copies and the configuration keeps its own. Null
// entries are dropped; a threshold without packs gives an empty reward.
std::shared_ptr<Core::Rewards::Reward> RewardOf(const ThresholdData& threshold) {
    std::vector<std::shared_ptr<Core::Rewards::RewardItem>> items;
    for (const auto& pack : threshold.Reward)
        if (pack) items.push_back(std::make_shared<Core::Rewards::RewardItem>(pack->Clone()));
    return std::make_shared<Core::Rewards::Reward>(items);
}

}  // namespace

DailyQuestMetaManager::DailyQuestMetaManager()
    : _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {}

DailyQuestMetaManager::~DailyQuestMetaManager() = default;

void DailyQuestMetaManager::DeclareHandlers(Core::Events::HandlerTable<DailyQuestMetaManager>& t) {
    t.On(Core::RemoteConfig::RemoteConfigEvent::UPDATE, &DailyQuestMetaManager::OnRemoteConfigUpdate, 0)
        .On(Core::Interface::GameState::GameStateEvent::CHANGED, &DailyQuestMetaManager::Produce, INT_MIN);
}

// Only the profile manager is required; each other service may be missing, and the methods check
// for it before use. The list is positional, so its order has to follow the fields of Services.
void DailyQuestMetaManager::Inject(Engine::Container::Injector& injector) {
    Set({injector.TryGet<DailyQuestSettings>(), injector.TryGet<Core::Requirements::RequirementChecker>(),
         injector.Get<Core::Interface::Profile::IProfileManager>(),
         injector.TryGet<Core::UI::WindowManager>(), injector.TryGet<DailyQuestTaskManager>(),
         injector.TryGet<Core::Events::EventDispatcher>(), injector.TryGet<Core::Items::ItemManager>(),
         injector.TryGet<Core::Rewards::RewardManager>(),
         injector.TryGet<Core::Interface::ActionQueue::IActionQueue>(), injector.TryGet<DailyQuestTracker>(),
         injector.TryGet<Core::Interface::RemoteConfig::IRemoteConfigRepository>()});
    _mediator = injector.TryGet<DailyQuestMediator>();
    // Registers a weak reference, so the application can reach this manager without keeping it
    // alive after the scene.
    if (_mediator) _mediator->SetManager(weak_from_this());
}

// Reads the remote configuration at once, since an update that arrived before this manager existed
// will not be signalled again for it.
void DailyQuestMetaManager::Set(Services services) {
    _services = std::move(services);
    OnRemoteConfigUpdate();
}

// Without settings the callers get an empty default configuration. It is static, so the returned
// reference stays valid.
const DailyQuestConfig& DailyQuestMetaManager::Config() const {
    static const DailyQuestConfig none;
    return _services.settings ? _services.settings->Config() : none;
}

std::shared_ptr<DailyQuestProfile> DailyQuestMetaManager::Profile() const {
    return _services.profiles->Get<DailyQuestProfile>();
}

Engine::Tasks::Task<> DailyQuestMetaManager::Initialize() {
    if (_cancellation) _token = _cancellation->Token();
    return Engine::Tasks::CompletedTask();
}

// Clears the mediator only if it still points here, so a newer manager that has already registered
// is not dropped. The exchange leaves the source null, which makes a second call harmless.
void DailyQuestMetaManager::Dispose() {
    if (_mediator && _mediator->Manager().get() == this) _mediator->SetManager({});
    if (auto source = std::exchange(_cancellation, nullptr)) {
        source->Cancel();
        source->Dispose();
    }
}

// The activation day anchors the rotation of the pools: PoolIndex gives 0 on this day and moves on
// by one each day after.
void DailyQuestMetaManager::Activate() {
    auto profile = Profile();
    profile->SetActive(true);
    profile->SetActivationDay(GetCurrentDay());
}

// Activate alone changes just the profile. The event also announces this manager as a widget
// provider, so the widget can appear within the current visit.
void DailyQuestMetaManager::ForceActivate() {
    Activate();
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(Game::Interface::GameFlow::WidgetProviderEvent(
            Game::Interface::GameFlow::WidgetProviderEvent::REGISTERED,
            std::static_pointer_cast<Game::Interface::GameFlow::IWidgetProvider>(shared_from_this())));
}

// Numbers the days by whole division, so two moments share a number exactly when they lie in the
// same local day.
std::int32_t DailyQuestMetaManager::GetDay(std::int64_t localSeconds) {
    return static_cast<std::int32_t>(localSeconds / TimeMachine::DAY_IN_S);
}

std::int32_t DailyQuestMetaManager::GetCurrentDay() const {
    return GetDay(TimeMachine::NowSeconds(true));
}

// Seconds left until the next local day. At 10 seconds into day 5 this is 6 * DAY_IN_S - (5 *
// DAY_IN_S + 10), that is DAY_IN_S - 10.
std::int64_t DailyQuestMetaManager::GetResetEstimatedTime() const {
    return (static_cast<std::int64_t>(GetCurrentDay()) + 1) * TimeMachine::DAY_IN_S -
           TimeMachine::NowSeconds(true);
}

// Compares day numbers, not elapsed time: a window shown late on day 5 may show itself again as
// soon as day 6 begins.
bool DailyQuestMetaManager::CanAutoShowMainWindow() const {
    return GetDay(Profile()->LastAutoShow()) < GetCurrentDay();
}

// A window opened by the player uses up the day's automatic showing only if the configuration asks
// for it.
void DailyQuestMetaManager::RegisterAutoShow(bool isAuto) {
    if (isAuto || Config().AlwaysResetAutoCooldown) Profile()->SetLastAutoShow(TimeMachine::NowSeconds(true));
}

// The signal goes out first, even when there is no window manager and the result is null.
std::shared_ptr<Core::Interface::UI::IUILifecycle> DailyQuestMetaManager::ShowWindow(bool isAuto) {
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(Core::Events::SignalEvent(DailyQuestEvent::WINDOW_OPENED));
    if (!_services.windows) return nullptr;
    return _services.windows->Show(std::make_shared<DailyQuestWindowModel>(isAuto));
}

std::int32_t DailyQuestMetaManager::GetReward(const QuestModel& model) const {
    return Config().GetReward(model.GetDifficulty());
}

// The points are the balance of the configured item, not a field of the profile. A missing item
// manager or a failing lookup counts as 0, so callers need no handling of their own.
std::int32_t DailyQuestMetaManager::GetDailyPoints() const {
    if (!_services.items) return 0;
    try {
        auto pack = _services.items->Get<Core::Items::ConsumablePack>(Config().PointItem);
        return pack ? pack->Amount() : 0;
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("[DailyQuest] No points: {}", error.what()));
        return 0;
    }
}

int DailyQuestMetaManager::GetUncollectedQuestsCount() const {
    return Profile()->Uncollected();
}

std::int32_t DailyQuestMetaManager::GetDailyRewardGrantedIndex() const {
    return Profile()->DailyRewardGrantedIndex();
}

// Goes by what was granted, not by the points. The granted index is the number of thresholds
// passed: at 2, thresholds 0 and 1 are reached and 2 is the next one.
bool DailyQuestMetaManager::IsThresholdReached(int index) const {
    return index < GetDailyRewardGrantedIndex();
}

// A negative amount takes points away, which is how the daily reset empties the balance. A thrown
// refusal becomes false, so callers have one result to check.
bool DailyQuestMetaManager::ApplyPoints(std::int32_t amount) {
    if (!_services.items) return false;
    auto pack = std::make_shared<Core::Items::ConsumablePack>(Config().PointItem, amount);
    try {
        return _services.items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game, pack, RewardSource));
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("[DailyQuest] Points refused: {}", error.what()));
        return false;
    }
}

// The way for a quest completed in view of the player: the points go through the reward manager,
// and the context ties them to the flight from the row. CollectQuestRewardInstant is the
// counterpart without a view.
void DailyQuestMetaManager::CollectQuestReward(QuestModel& model,
                                               std::shared_ptr<Core::Items::TransactionContext> context) {
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    auto pack = std::make_shared<Core::Items::ConsumablePack>(Config().PointItem, GetReward(model));
    auto reward =
        std::make_shared<Core::Rewards::Reward>(std::vector<std::shared_ptr<Core::Rewards::RewardItem>>{
            std::make_shared<Core::Rewards::RewardItem>(pack)});
    if (_services.rewards)
        _services.rewards->StoreAndApply(
            std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Game,
                                                         payload, reward, RewardSource, std::move(context)));
    model.Collect();
}

// Grants at most one threshold per call, the next one in order, and returns its reward screen.
// Null means that nothing is due or that there is no screen to wait for.
std::shared_ptr<Core::Interface::UI::IUILifecycle> DailyQuestMetaManager::TryGrantThresholdReward() {
    auto profile = Profile();
    const auto& thresholds = Config().RewardThresholds;
    const auto i = profile->DailyRewardGrantedIndex();
    if (i < 0 || i >= static_cast<std::int32_t>(thresholds.size())) return nullptr;
    const auto& threshold = thresholds[static_cast<std::size_t>(i)];
    if (GetDailyPoints() < threshold.Value) return nullptr;
    // Moved on before the payout and also for a threshold without a reward, which would otherwise
    // block the ones behind it.
    profile->SetDailyRewardGrantedIndex(i + 1);
    if (threshold.Reward.empty()) return nullptr;
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    auto reward = RewardOf(threshold);
    auto model = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Game,
                                                              payload, reward, RewardSource);
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(reward);
    screen->Header = "dailyquest.reward.header";
    screen->Footer = "dailyquest.reward.tap";
    if (_services.tracker) _services.tracker->Track("daily_quest_reward", "user", payload);
    return _services.rewards ? _services.rewards->StoreAndApply(model, screen) : nullptr;
}

// Pays straight through the item manager and works on the stored record, as no row is on display.
// The record is marked only after the points were accepted, so a refused quest can be collected
// later.
bool DailyQuestMetaManager::CollectQuestRewardInstant(QuestRecord& record) {
    if (!ApplyPoints(Config().GetReward(record.GetDifficulty()))) {
        Engine::Log::Warning(
            fmt::format("[DailyQuest] Points of quest {} refused; it stays uncollected", record.Reference));
        return false;
    }
    record.Collected = true;
    // The flag above is written directly into the record, so the profile has to be told that it
    // changed.
    Core::Interface::Profile::ProfileRecord::SetDirty();
    return true;
}

// Settles the day in one go: first the points of completed but uncollected quests, then every
// threshold they reach, gathered into a single screen. Null means there is no screen to show.
std::shared_ptr<Core::Interface::UI::IUILifecycle> DailyQuestMetaManager::TryGrantDailyRewards() {
    auto profile = Profile();
    for (auto& record : profile->Quests())
        if (record.Complete && !record.Collected) CollectQuestRewardInstant(record);
    const auto& thresholds = Config().RewardThresholds;
    std::vector<std::pair<std::string, std::shared_ptr<Core::Rewards::Reward>>> granted;
    std::vector<std::shared_ptr<Core::Rewards::Reward>> shown;
    for (auto i = std::max(0, profile->DailyRewardGrantedIndex());
         i < static_cast<std::int32_t>(thresholds.size()); ++i) {
        const auto& threshold = thresholds[static_cast<std::size_t>(i)];
        // Relies on ascending thresholds: the first one out of reach ends the search. With 50
        // points and thresholds at 20, 40 and 60, the first two are granted and the index stops at
        // 2.
        if (GetDailyPoints() < threshold.Value) break;
        const std::string payload = Core::Common::PayloadGenerator::Generate();
        // Each threshold keeps its own payload, the same one that is tracked below, although all
        // share one model and one screen.
        granted.emplace_back(payload, RewardOf(threshold));
        shown.push_back(granted.back().second);
        profile->SetDailyRewardGrantedIndex(i + 1);
        if (_services.tracker) _services.tracker->Track("daily_quest_reward", "auto", payload);
    }
    if (granted.empty() || !_services.rewards) return nullptr;
    auto model = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Game,
                                                              granted, RewardSource);
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(shown);
    screen->Header = "rewardScreen.dailyquest.reward.left";
    screen->Footer = "dailyquest.reward.tap";
    return _services.rewards->StoreAndApply(model, screen);
}

// Wipes the day's progress, so anything still owed must be paid before this call. The balance is
// emptied by applying its negative, for example -70 for 70 points; a zero balance needs no
// transaction.
void DailyQuestMetaManager::ClearTasksAndRewards() {
    auto profile = Profile();
    profile->ClearQuests();
    profile->SetQuestGranted(false);
    profile->SetDayProgressLastValue(0);
    profile->SetDailyRewardGrantedIndex(0);
    if (const auto points = GetDailyPoints(); points != 0) ApplyPoints(-points);
}

// Picks the day's pool by rotation from the activation day. With 7 pools, offset 9 gives 2; offset
// -1, possible if the clock went back, gives -1 % 7 = -1, then 6, where a plain remainder would be
// negative. The pool list must not be empty, which UpdateQuests checks first.
std::size_t DailyQuestMetaManager::PoolIndex(std::int32_t day) const {
    const auto count = static_cast<std::int64_t>(Config().QuestPool.size());
    const std::int64_t offset = static_cast<std::int64_t>(day) - Profile()->ActivationDay();
    return static_cast<std::size_t>(((offset % count) + count) % count);
}

// Without a requirement checker each quest passes.
bool DailyQuestMetaManager::Passes(const QuestConfig& quest) const {
    return !_services.checker || _services.checker->Check(quest.Task.Requirement);
}

// Replaces the whole set: clears the old day, adds the pool's quests that exist and pass their
// requirement, then fills the failed slots from the full list. The granted flag is down from the
// clearing until the new set is complete.
void DailyQuestMetaManager::UpdateQuests() {
    auto profile = Profile();
    const auto& config = Config();
    if (config.QuestPool.empty() || !_services.settings) return;
    const auto day = GetCurrentDay();
    profile->SetCurrentDay(day);
    const auto& pool = config.QuestPool[PoolIndex(day)];
    ClearTasksAndRewards();
    // The start of the next local day, the same moment that GetResetEstimatedTime counts down to.
    const std::int64_t finish = (static_cast<std::int64_t>(day) + 1) * TimeMachine::DAY_IN_S;
    std::set<std::string> taken;
    // Holds the pool's quests, failed ones included, so a replacement repeats neither a slot of
    // the pool nor an earlier replacement.
    for (const auto& slot : pool.Quests) taken.insert(slot.Quest);
    std::vector<std::pair<std::size_t, std::int32_t>> failed;
    // Appends without a position; with one, inserts there, so that a replacement takes the place
    // of the slot it stands in for.
    auto add = [&](const QuestConfig& quest, std::int32_t difficulty, std::optional<std::size_t> at) {
        QuestRecord record;
        record.Reference = quest.Reference;
        record.Difficulty = difficulty;
        record.FinishTimestamp = finish;
        if (at)
            profile->InsertQuest(*at, record);
        else
            profile->AddQuest(record);
        if (_services.tracker)
            _services.tracker->Track("daily_quest_initiate", quest, static_cast<QuestDifficulty>(difficulty));
    };
    for (std::size_t i = 0; i < pool.Quests.size(); ++i) {
        const auto& slot = pool.Quests[i];
        const auto* quest = _services.settings->FindQuest(slot.Quest);
        if (quest && Passes(*quest))
            add(*quest, slot.Difficulty, std::nullopt);
        else
            failed.emplace_back(i, slot.Difficulty);
    }
    const auto& all = config.AllQuests;
    // Runs in ascending slot order, which keeps the positions right. If slots 1 and 3 of four
    // failed, the list holds 0 and 2; inserting at 1 and then at 3 restores the order. The
    // replacement keeps the slot's difficulty.
    for (const auto& [index, difficulty] : failed) {
        if (all.empty()) break;
        // Starts at a random quest and walks on with wrap-around, so each candidate is tried at
        // most once: with 5 quests and a start at 3 the order is 3, 4, 0, 1, 2. If none fits, the
        // slot stays out.
        std::size_t r = std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(_random);
        for (std::size_t tries = 0; tries < all.size(); ++tries, r = (r + 1) % all.size()) {
            if (taken.contains(all[r])) continue;
            const auto* quest = _services.settings->FindQuest(all[r]);
            if (!quest || !Passes(*quest)) continue;
            taken.insert(all[r]);
            add(*quest, difficulty, index);
            break;
        }
    }
    profile->SetStartTasksTimestamp(TimeMachine::NowUnixSeconds(true));
    profile->SetQuestGranted(true);
    // The task manager reloads before the signal goes out, so listeners run after the tasks have
    // been brought up to date.
    if (_services.tasks) _services.tasks->ReloadQuests();
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(Core::Events::SignalEvent(DailyQuestEvent::QUESTS_UPDATED));
}

// Rolls new quests if the day has moved on or none were granted yet; otherwise just resumes the
// wait for the next day. The local shared pointer keeps the manager alive across the waits.
Engine::Tasks::Task<> DailyQuestMetaManager::TryUpdateQuests() {
    auto self = shared_from_this();
    auto profile = self->Profile();
    if (self->GetCurrentDay() <= profile->CurrentDay() && profile->IsQuestGranted()) {
        self->WaitUpdateQuests().Forget();
        co_return;
    }
    // Has to precede UpdateQuests, which clears the records, the points and the granted index this
    // payout is based on. The roll waits until the player has closed the reward screen.
    if (auto screen = self->TryGrantDailyRewards())
        co_await Engine::Tasks::WithCancellation(screen->HideCompletion(), self->_token);
    self->UpdateQuests();
    self->WaitUpdateQuests().Forget();
}

// Checks once a second whether the stored day is over, reading the clock anew each time, so a
// changed clock is noticed too. It ends with the token, and otherwise queues the update so that it
// takes its turn among the other actions.
Engine::Tasks::Task<> DailyQuestMetaManager::WaitUpdateQuests() {
    auto self = shared_from_this();
    const auto token = self->_token;
    while (!token.IsCancellationRequested() && self->Profile()->CurrentDay() >= self->GetCurrentDay())
        co_await Engine::Tasks::Delay(1.0, token);
    if (token.IsCancellationRequested() || !self->_services.queue) co_return;
    self->_services.queue->Enqueue(DailyQuestActionPriorities::DailyQuestReward,
                                   std::make_shared<DailyQuestUpdateQueueAction>(self));
}

// Null, and so no widget, until the feature is activated and the settings name a template.
std::shared_ptr<Core::Interface::UI::IUIModuleInjection> DailyQuestMetaManager::GetWidget() {
    if (!Profile()->IsActive() || !_services.settings || _services.settings->Widget().empty()) return nullptr;
    return std::make_shared<Core::UI::UIModuleInjection>(
        Core::Common::AssetKey(Core::Common::TemplateReference(_services.settings->Widget())),
        Game::Interface::GameFlow::IWidgetProvider::HomeWidgetsRoot, WidgetId,
        std::numeric_limits<int>::max());
}

// A refused update returns early and leaves the settings as they were. A null one, meaning no
// remote value, skips the checks and still reaches Alter; Apply follows only if Alter reports
// true.
void DailyQuestMetaManager::OnRemoteConfigUpdate() {
    auto& settings = _services.settings;
    if (!settings || !_services.repository) return;
    auto update = _services.repository->Get<std::shared_ptr<DailyQuestConfig>>(settings->Key(), nullptr);
    if (update) {
        if (auto error = update->Check()) {
            Engine::Log::Warning(fmt::format("[DailyQuest] Remote configuration refused: {}", *error));
            return;
        }
        // The points live in the asset's item, the one its provider declares.
        if (update->PointItem != settings->Defaults().PointItem) {
            Engine::Log::Warning("[DailyQuest] Remote configuration refused: another point item");
            return;
        }
    }
    if (settings->Alter(std::move(update))) settings->Apply();
}

// Runs on each change of the game state and queues the start action once the feature is active;
// the queue decides when it runs.
void DailyQuestMetaManager::Produce() {
    if (!Profile()->IsActive() || !_services.queue) return;
    _services.queue->Enqueue(DailyQuestActionPriorities::DailyQuestStart,
                             std::make_shared<DailyQuestStartQueueAction>(shared_from_this()));
}

}  // namespace Game::DailyQuest
