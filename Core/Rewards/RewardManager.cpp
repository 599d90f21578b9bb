/*
 * Keeps rewards in the profile until they are granted, and grants them through the item manager,
 * with or without a screen. Models stored before the profile loads wait in `_rewards` until
 * Initialize moves them over. ApplyAsync waits for loading, for the model's animation and for the
 * screen to start closing; GrantStored then takes the records out and puts back those that fail. A
 * game state change makes Produce queue the stored rewards that fit the new state. The waits share
 * one cancellation source, which Dispose ends.
 */
#include "Core/Rewards/RewardManager.h"

#include <fmt/format.h>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardsActionPriorities.h"
#include "Core/Rewards/RewardsQueueAction.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Rewards {

namespace {

std::string NotFound(const Reward& reward, const std::string& source) {
    return fmt::format("[Reward] {0}-{1} isn't found in profile!", reward.ID(), source);
}

}  // namespace

RewardManager::RewardManager() : _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {}

RewardManager::~RewardManager() {
    // An exception leaving a destructor would terminate the program, so it is logged instead.
    try {
        Dispose();
    } catch (...) {
        Engine::Log::Error("[Reward] Dispose failed: " + Engine::Text::DescribeCurrentException());
    }
}

void RewardManager::Inject(Engine::Container::Injector& injector) {
    // The window manager is optional here; its absence matters only when Present has a screen to
    // show.
    Set(injector.Get<Core::Interface::Profile::IProfileManager>(), injector.Get<Core::Items::ItemManager>(),
        injector.Get<Core::Interface::ActionQueue::IActionQueue>(),
        injector.TryGet<Core::UI::WindowManager>());
    _configs = injector.GetAll<Core::Interface::Rewards::IRewardConfig>();
}

void RewardManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
                        std::shared_ptr<Core::Items::ItemManager> itemManager,
                        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> actionQueue,
                        std::shared_ptr<Core::UI::WindowManager> windowManager) {
    _profileManager = std::move(profileManager);
    _itemManager = std::move(itemManager);
    _actionQueue = std::move(actionQueue);
    _windowManager = std::move(windowManager);
}

void RewardManager::DeclareHandlers(Core::Events::HandlerTable<RewardManager>& t) {
    t.On(Core::Events::ProfileEventSignal::LOADED, &RewardManager::Initialize, 0);
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &RewardManager::OnStateChanged, -1);
    t.On(Core::Events::ApplicationEventSignal::RESTART, &RewardManager::OnRestart, 0);
}

std::shared_ptr<RewardProfile> RewardManager::Profile() const {
    return _profileManager->Get<RewardProfile>();
}

void RewardManager::Store(const ModelPtr& model) {
    if (!model) return;
    // The profile can't be written before it has loaded, so the whole model is kept and stored
    // again by Initialize.
    if (!_initialized) {
        _rewards.push_back(model);
        return;
    }
    auto profile = Profile();
    for (const auto& reward : model->Rewards()) profile->Add(reward, model->Source());
}

RewardManager::LifecyclePtr RewardManager::Apply(const ModelPtr& model, const ScreenPtr& screen) {
    if (!model) return nullptr;
    // The work runs detached: the screen is returned at once, before the rewards are necessarily
    // granted.
    ApplyAsync(model, screen).Forget();
    return screen;
}

RewardManager::LifecyclePtr RewardManager::StoreAndApply(const ModelPtr& model, const ScreenPtr& screen) {
    Store(model);
    return Apply(model, screen);
}

void RewardManager::Remove(const ModelPtr& model) {
    if (!model) return;
    if (!_initialized) {
        // Before loading, a model is found by pointer, so an equal model in another object stays
        // queued. After loading the reward ids decide.
        std::erase(_rewards, model);
        return;
    }
    auto profile = Profile();
    for (const auto& reward : model->Rewards()) profile->Remove(reward->ID());
}

Engine::Tasks::Task<> RewardManager::WaitUntilLoaded(Engine::Tasks::CancellationToken token) {
    // The condition holds the manager weakly and also turns true when it has gone, so a wait can't
    // keep it alive or outlast it.
    std::weak_ptr<RewardManager> weak = weak_from_this();
    std::function<bool()> loaded = [weak] {
        auto self = weak.lock();
        return !self || self->_initialized;
    };
    co_await Engine::Tasks::WaitUntil(loaded, token);
}

void RewardManager::Present(const ScreenPtr& screen) {
    screen->SetConfigs(_configs);
    // A set presenter takes precedence over the window manager. With neither, the throw comes
    // before anything is granted.
    if (_presenter) {
        _presenter(screen);
    } else if (_windowManager) {
        _windowManager->Show(screen);
    } else {
        throw std::logic_error("[Reward] No window manager to show the reward screen");
    }
}

Engine::Tasks::Task<> RewardManager::ApplyAsync(ModelPtr model, ScreenPtr screen) {
    // Keeps the manager alive across the awaits. The token is taken up front because Dispose drops
    // its source.
    auto self = shared_from_this();
    const auto token = _cancellation->Token();
    if (!_initialized) co_await WaitUntilLoaded(token);

    auto profile = Profile();
    // All rewards must be stored before anything is shown: if the second of three is missing, none
    // of the three is granted.
    for (const auto& reward : model->Rewards()) {
        if (!profile->Has(reward->ID())) {
            Engine::Log::Error(NotFound(*reward, model->Source()));
            co_return;
        }
    }
    if (const auto& animation = model->Context()->AnimationSource())
        co_await Engine::Tasks::WithCancellation(animation->Task(), token);

    // Decided once and used again at the end, so a screen that wasn't presented is not waited for.
    const bool shown = screen && screen->HasVisibleReward();
    if (shown) {
        Present(screen);
        // A screen torn down before it starts to close cancels this wait: nothing is granted.
        co_await Engine::Tasks::WithCancellation(screen->HideInitiation(), token);
    }
    // Granting falls between the start and the end of the closing, while the screen is still
    // there.
    GrantStored(*model);
    if (shown) co_await Engine::Tasks::WithCancellation(screen->HideCompletion(), token);
}

void RewardManager::GrantStored(const RewardModel& model) {
    auto profile = Profile();
    for (const auto& reward : model.Rewards()) {
        // Looked up anew for each reward, as every removal shifts the later records: once record 0
        // is granted, the one at 1 sits at 0.
        const auto index = profile->IndexOf(reward->ID());
        if (index < 0) continue;  // taken by another grant
        // A copy of the list's element, needed for Restore after Remove has taken it out.
        const auto record = profile->Records()[static_cast<std::size_t>(index)];
        auto transaction = std::make_shared<Core::Items::Transaction>(
            reward->Payload(), reward->Type(), reward->Packs(), model.Source(), model.Context());
        bool checked = false;
        // The check comes before the record is touched, so a refusal or an exception leaves it in
        // its place, and the remaining rewards still get their turn.
        try {
            checked = _itemManager->Check(*transaction);
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("[Reward] {0}-{1} check failed: {2}", reward->ID(), model.Source(),
                                           error.what()));
            continue;
        }
        if (!checked) {
            Engine::Log::Error(fmt::format("[Reward] {0}-{1} can't be granted now and stays stored",
                                           reward->ID(), model.Source()));
            continue;
        }
        // Removed before applying, so code that runs during the grant no longer finds the reward
        // in the profile and can't grant it again.
        if (!profile->Remove(reward->ID())) continue;
        bool applied = false;
        try {
            applied = _itemManager->Apply(transaction);
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("[Reward] {0}-{1} grant failed: {2}", reward->ID(), model.Source(),
                                           error.what()));
        }
        // Reached with false both when Apply refuses and when it throws a standard exception; the
        // record goes back to its old position.
        if (!applied) {
            profile->Restore(record, static_cast<std::size_t>(index));
            Engine::Log::Error(fmt::format("[Reward] {0}-{1} wasn't granted and stays stored", reward->ID(),
                                           model.Source()));
        }
    }
}

// Grants straight from the model: the profile is neither asked nor changed, and there is no prior
// check. It returns once the screen starts to close, so a caller who needs the end waits on the
// returned lifecycle, which is null when nothing was shown.
Engine::Tasks::Task<RewardManager::LifecyclePtr> RewardManager::ForceApply(ModelPtr model, ScreenPtr screen) {
    auto self = shared_from_this();
    const auto token = _cancellation->Token();
    if (!_initialized) co_await WaitUntilLoaded(token);
    if (const auto& animation = model->Context()->AnimationSource())
        co_await Engine::Tasks::WithCancellation(animation->Task(), token);
    const bool shown = screen && screen->HasVisibleReward();
    if (shown) {
        Present(screen);
        co_await Engine::Tasks::WithCancellation(screen->HideInitiation(), token);
    }
    for (const auto& reward : model->Rewards()) {
        _itemManager->Apply(std::make_shared<Core::Items::Transaction>(
            reward->Payload(), reward->Type(), reward->Packs(), model->Source(), model->Context()));
    }
    co_return shown ? LifecyclePtr(screen) : nullptr;
}

// With `all` every entry must have a registered pack, otherwise one is enough; an entry without a
// pack counts as unregistered. An empty reward is thus true for `all` and false for the other
// mode.
bool RewardManager::Registered(const Reward& reward, bool all) const {
    for (const auto& entry : reward.Entries()) {
        const auto pack = entry ? entry->Pack() : nullptr;
        const bool registered = pack && _itemManager->IsRegistered(pack->Reference());
        if (all && !registered) return false;
        if (!all && registered) return true;
    }
    return all;
}

void RewardManager::Initialize() {
    // Set before the loop, or Store would queue the models again instead of writing them to the
    // profile.
    _initialized = true;
    auto pending = std::move(_rewards);
    _rewards.clear();
    for (const auto& model : pending) Store(model);

    // The callback is true for a record whose items are all registered, so age alone is not what
    // drops it.
    const auto dropped = Profile()->Cleanup(
        Core::Common::TimeMachine::NowUnixSeconds(true),
        [this](const RewardRecord& record) { return record.Reward() && Registered(*record.Reward(), true); });
    for (const auto& record : dropped)
        Engine::Log::Warning(
            fmt::format("[Reward] {0}-{1} is older than 30 days and its items have no provider: "
                        "dropped",
                        record->ID(), record->Source()));
}

void RewardManager::OnStateChanged(const Core::Interface::GameState::GameStateEvent& event) {
    Produce(event.CurrState());
}

void RewardManager::Produce(const Core::Interface::GameState::StateType& state) {
    if (!_initialized) return;
    auto profile = Profile();
    if (profile->Records().empty()) return;

    // A copy, because the loop removes and adds records in the list it would otherwise be walking.
    const auto snapshot = profile->Records();
    for (const auto& record : snapshot) {
        const auto& reward = record->Reward();
        // Only a mixed reward is split. With one registered and one unregistered pack, the first
        // half can be granted now and the second stays stored on its own.
        if (!Registered(*reward, false) || Registered(*reward, true)) continue;
        auto [registered, unregistered] = reward->Split([this](const Core::Interface::Items::IPack* pack) {
            return pack && _itemManager->IsRegistered(pack->Reference());
        });
        // The halves carry fresh ids, so the old record must go or its packs would be stored
        // twice.
        profile->Remove(record->ID());
        profile->Add(registered, record->Source());
        profile->Add(unregistered, record->Source());
    }

    const std::string name = state.Name();
    std::vector<std::string> sources;
    std::vector<std::vector<std::shared_ptr<Reward>>> groups;
    for (const auto& record : profile->Records()) {
        const auto& reward = record->Reward();
        const auto wanted = reward->State();
        // A reward without a state, or with a blank one, fits every state; one that names another
        // state stays stored until that state comes.
        if (wanted && !Engine::Text::IsBlank(*wanted) && *wanted != name) continue;
        if (!Registered(*reward, true)) continue;
        // One group per source, in order of first appearance: records from A, B, A give A with two
        // rewards and B with one, hence two queued actions.
        std::size_t i = 0;
        while (i < sources.size() && sources[i] != record->Source()) ++i;
        if (i == sources.size()) {
            sources.push_back(record->Source());
            groups.emplace_back();
        }
        groups[i].push_back(reward);
    }
    // Queued only after the walk over the live records has ended, so whatever an action sets off
    // can't change the list under the loop.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto model = std::make_shared<RewardModel>(groups[i], sources[i]);
        _actionQueue->Enqueue(RewardsActionPriorities::RestoreRewards,
                              std::make_shared<RewardsQueueAction>(std::move(model), weak_from_this()));
    }
}

void RewardManager::Dispose() {
    // Waiting calls are cancelled before the source is dropped. The reset makes a second call,
    // such as the destructor's after an explicit one, do nothing.
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation->Dispose();
        _cancellation.reset();
    }
}

}  // namespace Core::Rewards
