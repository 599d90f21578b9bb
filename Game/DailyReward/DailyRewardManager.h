#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/DailyReward/DailyRewardConfig.h"
#include "Game/Interface/GameFlow/IMetaManager.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Core::Analytics {
class QAN;
}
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
class TransactionContext;
}
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Rewards {
class RewardManager;
}
namespace Core::UI {
class WindowManager;
}
namespace Engine::Container {
class Container;
}

namespace Game::DailyReward {

class DailyRewardMediator;
class DailyRewardProfile;

// The home state's daily reward: a free gift from a pool on a cooldown, and a chain of links
// paid with rewarded ads whose first collection starts the chain's cooldown; when a cooldown
// has run out, the next initialisation or opening of the window moves on to the next entry
// of its pool. The window opens by itself once per local day. Main thread only.
class DailyRewardManager final : public Game::Interface::GameFlow::IMetaManager,
                                 public Game::Interface::GameFlow::IWidgetProvider,
                                 public Engine::Container::IInjectable,
                                 public Engine::Container::IDisposable,
                                 public Core::Events::HandlesEvents<DailyRewardManager>,
                                 public std::enable_shared_from_this<DailyRewardManager> {
public:
    static constexpr const char* WidgetId = "DailyReward";
    static constexpr const char* WidgetRoot = "top_left";
    static constexpr const char* RewardSource = "dailyreward";

    DailyRewardManager();
    ~DailyRewardManager() override;

    static void DeclareHandlers(Core::Events::HandlerTable<DailyRewardManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    struct Services {
        std::shared_ptr<DailyRewardSettings> settings;
        std::shared_ptr<Core::Requirements::RequirementChecker> checker;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<Core::UI::WindowManager> windows;
        std::shared_ptr<Core::Rewards::RewardManager> rewards;
        std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
        std::shared_ptr<DailyRewardMediator> mediator;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> queue;
        std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> repository;
        std::shared_ptr<Core::Analytics::QAN> qan;
    };
    // The container that injects the price models (held weakly: it holds the manager).
    void Set(Services services, std::weak_ptr<Engine::Container::Container> container = {});

    Engine::Tasks::Task<> Initialize() override;
    void Dispose() override;

    const DailyRewardConfig& Config() const;
    bool IsActive() const { return _active; }
    const Engine::Tasks::CancellationToken& CancellationToken() const { return _token; }

    std::shared_ptr<Core::Interface::UI::IUILifecycle> ShowWindow(bool isAuto);
    void RegisterAutoShow(bool isAutoShow);
    bool CanAutoShowMainWindow() const;
    bool HasReward() const { return _active && CanAutoShowMainWindow(); }
    void Activate();

    void TryUpdateCooldowns();
    void TryUpdateFreeReward();
    void TryUpdateChainReward();
    void ResetFreeReward();
    void ResetChainReward();

    const RewardData& GetFreeReward() const;
    const RewardChainData& GetChainRewards() const;
    const PaidRewardData& GetChainReward(int index) const;
    bool IsFreeRewardCollected() const;
    std::int64_t GetFreeRewardEstimatedTime() const;
    std::int64_t GetChainRewardEstimatedTime() const;
    bool IsChainRewardAnyCollected() const;
    bool IsChainRewardCooldownActive() const;
    bool IsChainRewardCollected(int index) const;
    bool IsChainRewardActive(int index) const;
    int GetChainRewardActiveIndex() const;
    int CalculateAvailableRewardsAmount() const;
    // A link's ad is being watched: a second try meanwhile is ignored.
    bool IsCollectingChainReward() const { return _collecting; }

    void CollectFreeReward(std::shared_ptr<Core::Items::TransactionContext> context,
                           const std::string& source);
    Engine::Tasks::Task<> TryCollectChainReward(std::shared_ptr<Core::Items::TransactionContext> context,
                                                std::string source);
    void Track(const std::string& event, const std::string& source, const std::string& payload = {});

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;
    void OnRemoteConfigUpdate();
    void Produce();

private:
    std::shared_ptr<DailyRewardProfile> Profile() const;
    // A stored index taken into the pool in force (an override may have shrunk it).
    static int Wrap(std::int64_t index, std::size_t size);
    int FreeIndex() const;
    int ChainIndex() const;

    Services _services;
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    Engine::Tasks::CancellationToken _token;
    bool _active = false;
    bool _collecting = false;
};

}  // namespace Game::DailyReward
