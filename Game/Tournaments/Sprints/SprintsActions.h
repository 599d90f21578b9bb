#pragma once

#include <cstdint>
#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Core::Interface::GameState {
class IGameStateHolder;
class IHUDManager;
}  // namespace Core::Interface::GameState
namespace Core::Rewards {
class RewardManager;
class RewardModel;
}  // namespace Core::Rewards

namespace Game::Tournaments::Sprints {

class SprintsModel;

// The action-queue names the sprints queue their flows under.
struct SprintsActionPriorities {
    static constexpr const char* SprintsStart = "SprintsStart";
    static constexpr const char* SprintsResult = "SprintsResult";
};

// The introduction: the welcome window and, on its start button, the race.
class SprintsStartAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit SprintsStartAction(std::shared_ptr<SprintsModel> model) : _model(std::move(model)) {}
    const std::shared_ptr<SprintsModel>& Model() const { return _model; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<SprintsModel> _model;
};

// The finished race's result: the race window, then the place's reward stored, the run
// concluded and the reward granted behind the reward screen. Without network it ends
// without concluding, so the next result state tries again.
class SprintsResultAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    static constexpr const char* Source = "tournament_sprints_place";

    explicit SprintsResultAction(std::shared_ptr<SprintsModel> model) : _model(std::move(model)) {}

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Rewards::RewardManager> rewards,
             std::shared_ptr<Core::Interface::GameState::IGameStateHolder> states,
             std::shared_ptr<Core::Interface::GameState::IHUDManager> hud);
    const std::shared_ptr<SprintsModel>& Model() const { return _model; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    // The reward screen over the race window, then the race window hidden.
    Engine::Tasks::Task<> Grant(Engine::Tasks::CancellationToken token,
                                std::shared_ptr<Core::Rewards::RewardModel> reward, std::int32_t place);

    std::shared_ptr<SprintsModel> _model;
    std::shared_ptr<Core::Rewards::RewardManager> _rewards;
    std::shared_ptr<Core::Interface::GameState::IGameStateHolder> _states;
    std::shared_ptr<Core::Interface::GameState::IHUDManager> _hud;
};

}  // namespace Game::Tournaments::Sprints
