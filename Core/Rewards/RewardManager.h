#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/GameState/StateType.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::GameState {
class GameStateEvent;
}
namespace Core::Items {
class ItemManager;
}
namespace Core::UI {
class WindowManager;
}

namespace Core::Rewards {

class RewardProfile;

// The one way a reward reaches the player. A reward is stored in the profile before it is
// shown, and granted only by the caller that takes its record out again, as the reward
// screen starts to close; a reward an interrupted run left stored is shown again at the
// next state change that admits "RestoreRewards". A grant checks its transaction before it
// takes the record and puts the record back when the transaction fails, so a reward is
// never lost and never granted twice. Main thread only.
class RewardManager final : public Engine::Container::IInjectable,
                            public Engine::Container::IDisposable,
                            public Core::Events::HandlesEvents<RewardManager>,
                            public std::enable_shared_from_this<RewardManager> {
public:
    using ModelPtr = std::shared_ptr<RewardModel>;
    using ScreenPtr = std::shared_ptr<RewardScreenModel>;
    using LifecyclePtr = std::shared_ptr<Core::Interface::UI::IUILifecycle>;
    // Shows a reward screen; by default through the window manager's queued display.
    using Presenter = std::function<void(const ScreenPtr&)>;

    RewardManager();
    ~RewardManager() override;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
             std::shared_ptr<Core::Items::ItemManager> itemManager,
             std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> actionQueue,
             std::shared_ptr<Core::UI::WindowManager> windowManager = nullptr);
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    // Records every reward of the model; before the profile has loaded, keeps the model
    // until it does.
    void Store(const ModelPtr& model);
    // Grants stored rewards in the background, behind the screen when it has a visible
    // entry; returns the screen (null without one) at once.
    LifecyclePtr Apply(const ModelPtr& model, const ScreenPtr& screen = nullptr);
    LifecyclePtr StoreAndApply(const ModelPtr& model, const ScreenPtr& screen = nullptr);
    // The background grant itself: ends after the screen has hidden, or when the grant gave
    // up (rewards not stored, screen torn down).
    Engine::Tasks::Task<> ApplyAsync(ModelPtr model, ScreenPtr screen);
    // Grants without the profile; completes with the screen once the grant is done.
    Engine::Tasks::Task<LifecyclePtr> ForceApply(ModelPtr model, ScreenPtr screen);
    // Drops the model's rewards without granting them.
    void Remove(const ModelPtr& model);

    std::shared_ptr<RewardProfile> Profile() const;
    bool Initialized() const { return _initialized; }

    void Initialize();
    void OnStateChanged(const Core::Interface::GameState::GameStateEvent& event);
    // Splits mixed rewards and queues one restore action per source of the records that may
    // be shown in that state.
    void Produce(const Core::Interface::GameState::StateType& state);
    void OnRestart() { _rewards.clear(); }
    void Dispose() override;
    static void DeclareHandlers(Core::Events::HandlerTable<RewardManager>& t);

private:
    bool Registered(const Reward& reward, bool all) const;
    // Removes and grants each reward; a failed transaction puts its record back.
    void GrantStored(const RewardModel& model);
    void Present(const ScreenPtr& screen);
    Engine::Tasks::Task<> WaitUntilLoaded(Engine::Tasks::CancellationToken token);

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _actionQueue;
    std::shared_ptr<Core::UI::WindowManager> _windowManager;
    std::vector<std::shared_ptr<Core::Interface::Rewards::IRewardConfig>> _configs;
    Presenter _presenter;
    std::vector<ModelPtr> _rewards;
    bool _initialized = false;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
};

}  // namespace Core::Rewards
