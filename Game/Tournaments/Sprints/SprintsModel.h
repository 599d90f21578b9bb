#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"
#include "Game/Tournaments/Sprints/SprintsConfig.h"
#include "Game/Tournaments/Sprints/SprintsRecord.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::Content {
class IContentModel;
}
namespace Core::Interface::GameState {
class IGameStateHolder;
class StateType;
}  // namespace Core::Interface::GameState
namespace Core::Rewards {
class Reward;
class RewardManager;
}  // namespace Core::Rewards
namespace Core::UI {
class WindowModel;
}

namespace Game::Tournaments::Sprints {

class SprintsWidgetModel;

// One race of a sprint campaign: the participants of the run's leaderboard race to the
// balance's MaxScore, the order in which they reach it is their finishing order, and the
// player's finishing place picks the reward. Introduced from the queue or the home widget,
// handed out from the queue in the result state. Main thread only; its background tasks end
// with the model.
class SprintsModel final : public Core::Events::HandlesEvents<SprintsModel, TournamentModel>,
                           public Game::Interface::GameFlow::IWidgetProvider {
public:
    using Lifecycle = std::shared_ptr<Core::Interface::UI::IUILifecycle>;
    // Shows a window; by default through the window manager.
    using Presenter = std::function<Lifecycle(const std::shared_ptr<Core::UI::WindowModel>&)>;

    struct SprintServices {
        std::shared_ptr<Core::Rewards::RewardManager> Rewards;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> Queue;
        std::shared_ptr<Core::Interface::GameState::IGameStateHolder> States;
    };

    SprintsModel(std::shared_ptr<TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
                 std::shared_ptr<TournamentParams> params);

    static void DeclareHandlers(Core::Events::HandlerTable<SprintsModel>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetSprintServices(SprintServices services) { _sprint = std::move(services); }
    const SprintServices& SprintContext() const { return _sprint; }
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    const SprintsConfig& Sprints() const { return *_sprintsConfig; }
    const SprintsBalance& Balance() const { return _sprintsConfig->Sprints(); }
    const SprintsVisual& Visual() const { return _sprintsConfig->SprintsLook(); }
    // The run's own data, made and stored when the record has none.
    std::shared_ptr<SprintRecord> Race();
    std::shared_ptr<Core::Interface::Content::IContentModel> ContentModel() const;
    bool ContentExpired() const;
    bool IsUnlocked() const;
    bool Guaranteed() const override { return true; }

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;
    using TournamentModel::GetPlayerActualPlace;
    // The finishing place once the player has finished, else the place by score; 1 without
    // a leaderboard.
    std::int32_t GetPlayerActualPlace();
    // One race check; true when it completed the run.
    bool UpdateLeaderboard();
    void OnWidgetClick();
    Engine::Tasks::Task<> Introduce(Engine::Tasks::CancellationToken token);
    // The reward of the finished run, or null (offline, no leaderboard, no reward for the
    // place, outside the result state or past the result period).
    Engine::Tasks::Task<std::shared_ptr<Core::Rewards::Reward>> CalculateReward(std::string state);
    Engine::Tasks::Task<> RefreshLeaderboard();
    // Hands a finished run to the queue's result action; started without waiting.
    Engine::Tasks::Task<> TryCompleteSprint();
    bool WaitsForCompletion() const { return _waitCompletion; }
    std::string CurrentState() const;
    using TournamentModel::Track;

    void OnGameStateChanged(const Core::Interface::GameState::StateType& state);

protected:
    void OnInitialize() override;
    void OnInitiate() override;
    void OnComplete() override;
    void OnConclude() override;
    void OnDisplayed() override;
    void OnDispose() override;

private:
    Engine::Tasks::Task<> ObserveLeaderboard();
    // Unexpired, not started, not introduced and unlocked.
    bool Introducible();
    // A start with no welcome window to show would take a place in the home's queue for nothing.
    bool HasWelcome() const;
    Engine::Tasks::Task<> QueueIntroduction();
    Lifecycle Present(const std::shared_ptr<Core::UI::WindowModel>& window);
    void Register();
    void Unregister();

    std::shared_ptr<SprintsConfig> _sprintsConfig;
    std::weak_ptr<Core::Interface::Content::IContentModel> _contentModel;
    SprintServices _sprint;
    Presenter _presenter;
    std::shared_ptr<SprintsWidgetModel> _widget;
    bool _waitCompletion = false;
    bool _observing = false;
    // Counts state changes: an introduction opens its race only in the state it was
    // started in.
    std::uint64_t _stateChanges = 0;
};

}  // namespace Game::Tournaments::Sprints
