#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/GameState/StateType.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/Leagues/ILeaguesLadder.h"
#include "Game/Tournaments/Leagues/LeaguesConfig.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::GameState {
class GameStateEvent;
class IGameStateHolder;
}  // namespace Core::Interface::GameState
namespace Core::Rewards {
class RewardManager;
}

namespace Game::Tournaments::Leagues {

class LeaguesManager;

// A run of the leagues tournament: scores go to "board" and "global"; at the end the place
// on "board" promotes, demotes or keeps the player's league, and the rewards and windows go
// through the action queue. While active, a better place queues a tooltip now and then.
class LeaguesModel final : public Core::Events::HandlesEvents<LeaguesModel, TournamentModel>,
                           public ILeaguesLadder {
public:
    static constexpr const char* Global = "global";

    struct LeaguesServices {
        std::shared_ptr<LeaguesManager> Manager;
        std::shared_ptr<Core::Rewards::RewardManager> Rewards;
        std::shared_ptr<Core::Interface::GameState::IGameStateHolder> States;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> Queue;
    };

    LeaguesModel(std::shared_ptr<TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
                 std::shared_ptr<TournamentParams> params);

    void Inject(Engine::Container::Injector& injector) override;
    void SetLeagues(LeaguesServices services) { _leagues = std::move(services); }
    const LeaguesServices& LeaguesContext() const { return _leagues; }
    static void DeclareHandlers(Core::Events::HandlerTable<LeaguesModel>& t);

    std::shared_ptr<LeaguesProfile> Profile() const;
    std::shared_ptr<LeaguesData> Data() const;
    const LeaguesConfig& Leagues() const { return *_leaguesConfig; }
    const LeaguesBalance& Balance() const { return _leaguesConfig->Leagues(); }
    const LeaguesVisual& Visual() const { return _leaguesConfig->LeaguesLooks(); }
    std::int32_t CurrentLeague() const;
    std::int32_t MaximumLeague() const;
    std::int32_t Promotion() const override { return Balance().Promotion(); }
    std::int32_t Demotion() const override { return Balance().Demotion(); }
    std::int32_t ActualLeague() const { return _actualLeague; }

    void AddScore(std::int32_t score, const std::optional<std::string>& payload,
                  const std::optional<std::string>& source) override;
    void SetScore(std::int32_t score, const std::optional<std::string>& payload,
                  const std::optional<std::string>& source) override;
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> BuildCheats() override;

    void Produce(Core::Interface::GameState::GameStateEvent& event);
    Engine::Tasks::Task<> DisplayUpdate(Core::Interface::GameState::StateType currState);
    Engine::Tasks::Task<> DisplayResult(Core::Interface::GameState::StateType currState);
    void TrackLeague(const std::string& event, const std::optional<std::string>& result,
                     const std::optional<std::string>& payload) const;
    // The framework's "tournament_reward" of a stored place reward.
    void TrackReward(const std::string& payload) const;

protected:
    void OnInitialize() override;
    void OnInitiate() override;
    void OnComplete() override;
    void OnDispose() override;

private:
    // The league change of this run and the place and score that made it, reckoned once and
    // kept in the run's data.
    const LeaguesData& Evaluate(std::int32_t place, std::int32_t score);
    Engine::Tasks::Task<> ShowResult(std::int32_t place, std::int32_t score);

    std::shared_ptr<LeaguesConfig> _leaguesConfig;
    LeaguesServices _leagues;
    std::int32_t _actualLeague = -1;
};

}  // namespace Game::Tournaments::Leagues
