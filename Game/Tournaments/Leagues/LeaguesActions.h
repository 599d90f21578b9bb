#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Core::Rewards {
class RewardManager;
class RewardModel;
}  // namespace Core::Rewards
namespace Core::UI {
class TooltipModel;
}

namespace Game::Tournaments::Leagues {

class LeaguesModel;

// The result window: the league the run leads to, its place and score, the place reward.
class LeaguesResultScreenModel final : public Core::Rewards::RewardScreenModel {
public:
    LeaguesResultScreenModel(std::int32_t league, std::int32_t place, std::int32_t score,
                             const std::vector<std::shared_ptr<Core::Rewards::Reward>>& rewards,
                             const std::string& templateAddress);
    const std::int32_t League;
    const std::int32_t Place;
    const std::int32_t Score;
};

// The window of a league reached for the first time, with its reward.
class LeaguesLeagueScreenModel final : public Core::Rewards::RewardScreenModel {
public:
    LeaguesLeagueScreenModel(std::int32_t prevLeague, std::int32_t nextLeague,
                             const std::vector<std::shared_ptr<Core::Rewards::Reward>>& rewards,
                             const std::string& templateAddress);
    const std::int32_t PrevLeague;
    const std::int32_t NextLeague;
};

// The body of the place-update tooltip: the player's new place.
class TooltipContentLeaguesUpdateInjection final : public Core::UI::UIModuleInjection {
public:
    static constexpr const char* DefaultKey = "Leagues/TooltipContentLeaguesUpdate";

    explicit TooltipContentLeaguesUpdateInjection(std::int32_t place);

    const std::int32_t Place;
};

// The leaders of the run's global board, for a player among them.
class LeaguesLeadersScreenModel final : public Core::UI::WindowModel {
public:
    LeaguesLeadersScreenModel(std::shared_ptr<LeaguesModel> leagues, std::string templateAddress);
    const std::shared_ptr<LeaguesModel> Leagues;
};

// The place-update tooltip above the anchor "leagues": the new place as digits, kept through
// touches, closing by itself after 3 s. The action does not wait for it.
class LeaguesUpdateAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    static constexpr const char* Anchor = "leagues";
    using TooltipShow = std::function<void(std::shared_ptr<Core::UI::TooltipModel>)>;

    explicit LeaguesUpdateAction(std::int32_t place) : Place(place) {}
    void Inject(Engine::Container::Injector& injector) override;
    void SetTooltipShow(TooltipShow show) { _show = std::move(show); }

    const std::int32_t Place;

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    TooltipShow _show;
};

// Stores the rewards of a finished run and concludes it in one step (a run concluded already
// gets nothing), then shows the global leaders (global top 3), the result and, for a league
// reached for the first time, the league window, each after the previous has hidden. A
// window with a reward goes through the reward manager, which grants behind it.
class LeaguesResultAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    using WindowShow = std::function<std::shared_ptr<Core::Interface::UI::IUILifecycle>(
        std::shared_ptr<Core::UI::WindowModel>)>;

    explicit LeaguesResultAction(std::shared_ptr<LeaguesModel> model) : Model(std::move(model)) {}
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Rewards::RewardManager> rewards, WindowShow show) {
        _rewards = std::move(rewards);
        _show = std::move(show);
    }

    const std::shared_ptr<LeaguesModel> Model;
    std::int32_t Place = 0;
    std::int32_t Score = 0;
    std::int32_t CurrentLeague = 0;
    std::int32_t EnsuingLeague = 0;
    std::string PlacePayload;
    std::shared_ptr<Core::Rewards::RewardModel> PlaceReward;
    std::shared_ptr<Core::Rewards::RewardModel> PromoReward;

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Rewards::RewardManager> _rewards;
    WindowShow _show;
};

}  // namespace Game::Tournaments::Leagues
