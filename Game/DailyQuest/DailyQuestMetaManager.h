#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/Interface/GameFlow/IMetaManager.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::RemoteConfig {
class IRemoteConfigRepository;
}
namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Core::Items {
class ItemManager;
class TransactionContext;
}  // namespace Core::Items
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Rewards {
class RewardManager;
}
namespace Core::UI {
class WindowManager;
}

namespace Game::DailyQuest {

class DailyQuestMediator;
class DailyQuestProfile;
class DailyQuestTaskManager;
class DailyQuestTracker;
class QuestModel;

// The daily quests of the home state: each quest day (local midnight of the game clock) a set
// is drawn from the next pool, quests are collected for points, and each point threshold the
// day reaches grants its reward. At the day change leftovers are collected and granted on one
// screen before the points reset. Runs only on an active profile. Main thread only.
class DailyQuestMetaManager final : public Game::Interface::GameFlow::IMetaManager,
                                    public Game::Interface::GameFlow::IWidgetProvider,
                                    public Engine::Container::IInjectable,
                                    public Engine::Container::IDisposable,
                                    public Core::Events::HandlesEvents<DailyQuestMetaManager>,
                                    public std::enable_shared_from_this<DailyQuestMetaManager> {
public:
    static constexpr const char* WidgetId = "DailyQuest";
    static constexpr const char* RewardSource = "dailyquest";

    DailyQuestMetaManager();
    ~DailyQuestMetaManager() override;

    static void DeclareHandlers(Core::Events::HandlerTable<DailyQuestMetaManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    struct Services {
        std::shared_ptr<DailyQuestSettings> settings;
        std::shared_ptr<Core::Requirements::RequirementChecker> checker;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<Core::UI::WindowManager> windows;
        std::shared_ptr<DailyQuestTaskManager> tasks;
        std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
        std::shared_ptr<Core::Items::ItemManager> items;
        std::shared_ptr<Core::Rewards::RewardManager> rewards;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> queue;
        std::shared_ptr<DailyQuestTracker> tracker;
        std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> repository;
    };
    void Set(Services services);
    const Services& GetServices() const { return _services; }
    // Replacement picks; tests fix them.
    void Seed(std::uint32_t seed) { _random.seed(seed); }

    Engine::Tasks::Task<> Initialize() override;
    void Dispose() override;

    const DailyQuestConfig& Config() const;
    std::shared_ptr<DailyQuestProfile> Profile() const;
    const Engine::Tasks::CancellationToken& CancellationToken() const { return _token; }

    void Activate();
    void ForceActivate();
    std::int32_t GetCurrentDay() const;
    static std::int32_t GetDay(std::int64_t localSeconds);
    std::int64_t GetResetEstimatedTime() const;
    bool CanAutoShowMainWindow() const;
    void RegisterAutoShow(bool isAuto);
    std::shared_ptr<Core::Interface::UI::IUILifecycle> ShowWindow(bool isAuto);

    std::int32_t GetReward(const QuestModel& model) const;
    std::int32_t GetDailyPoints() const;
    int GetUncollectedQuestsCount() const;
    std::int32_t GetDailyRewardGrantedIndex() const;
    bool IsThresholdReached(int index) const;

    void CollectQuestReward(QuestModel& model, std::shared_ptr<Core::Items::TransactionContext> context);
    std::shared_ptr<Core::Interface::UI::IUILifecycle> TryGrantThresholdReward();
    Engine::Tasks::Task<> TryUpdateQuests();
    // Rolls the set of the current quest day; the set and the points are cleared first.
    void UpdateQuests();
    Engine::Tasks::Task<> WaitUpdateQuests();
    void ClearTasksAndRewards();
    // False when the points were refused: the record then stays uncollected.
    bool CollectQuestRewardInstant(QuestRecord& record);
    std::shared_ptr<Core::Interface::UI::IUILifecycle> TryGrantDailyRewards();

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;
    void OnRemoteConfigUpdate();
    void Produce();

private:
    bool ApplyPoints(std::int32_t amount);
    // The pool of a day: the non-negative remainder, so a clock set back still names a pool.
    std::size_t PoolIndex(std::int32_t day) const;
    bool Passes(const QuestConfig& quest) const;

    Services _services;
    std::shared_ptr<DailyQuestMediator> _mediator;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    Engine::Tasks::CancellationToken _token;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace Game::DailyQuest
