#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Windows/Window.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardItems.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::Rewards {
class RewardEntryView;
class RewardListView;
}  // namespace Core::Rewards
namespace Core::UI {
class DynamicLayout;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::Scene {
class Transform;
}
namespace Game::Leaderboards {
class LeaderboardUserViewBase;
}
namespace Game::Player {
class PlayerManager;
}

namespace Game::Tournaments::Leagues {

class LeaderboardLeagueLeaderView;

// The leagues' information: how many places move up and the last place that earns a reward.
class LeaguesInfoScreenLeague final : public TournamentInfoScreen {
public:
    // Held weakly: they live in the window's tree.
    void SetTexts(const std::shared_ptr<Core::Localization::LocalizationModule>& info2,
                  const std::shared_ptr<Core::Localization::LocalizationModule>& info3) {
        _info2 = info2;
        _info3 = info3;
    }

protected:
    Engine::Tasks::Task<> OnInitialize() override;

private:
    std::weak_ptr<Core::Localization::LocalizationModule> _info2;
    std::weak_ptr<Core::Localization::LocalizationModule> _info3;
};

// The top three of the finished run's global board, each in a podium card.
class LeaguesLeadersScreen final : public Core::UI::Window<LeaguesLeadersScreenModel> {
public:
    static constexpr std::size_t Shown = 3;

    void Inject(Engine::Container::Injector& injector) override;
    void SetPlayer(std::shared_ptr<Game::Player::PlayerManager> player) { _player = std::move(player); }
    // Held weakly: they live in the window's tree; a slot may be empty.
    void SetLeaderViews(const std::vector<std::shared_ptr<LeaderboardLeagueLeaderView>>& views);
    const std::vector<std::shared_ptr<LeaderboardLeagueLeader>>& Leaders() const { return _leadersList; }

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Game::Player::PlayerManager> _player;
    std::vector<std::weak_ptr<LeaderboardLeagueLeaderView>> _leaders;
    std::vector<std::shared_ptr<LeaderboardLeagueLeader>> _leadersList;
};

// A window of the result flow with a league badge and the entries of one reward page laid
// out over two layouts, the special entries on their own. The reward manager shows it by the
// reward window's model, so it takes that model and reads its own from it.
class LeaguesRewardWindow : public Core::UI::Window<Core::Rewards::RewardScreenModel> {
public:
    struct RewardParts {
        std::shared_ptr<Core::UI::StateViewContainer> league;
        std::shared_ptr<Engine::Scene::GameObject> reward;
        std::shared_ptr<Core::Rewards::RewardListView> elements;
        std::shared_ptr<Core::UI::DynamicLayout> defaultLayout;
        std::shared_ptr<Core::UI::DynamicLayout> specialLayout;
    };
    // Held weakly: they live in the window's tree.
    void SetRewardParts(const RewardParts& parts);

    // Moves every shown entry over its slot; for the window's animation.
    void UpdateRewardsPositions();
    std::size_t PlacedEntries() const { return _rewardsRoots.size(); }

protected:
    // The badge of that league, then the base show, then the first reward page spawned.
    Engine::Tasks::Task<> ShowLeagueAndReward(std::int32_t league, Engine::Tasks::CancellationToken token);
    // After the base completion, with input blocked: each entry gets a slot and moves over it.
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::StateViewContainer> _leagueContainer;
    std::weak_ptr<Engine::Scene::GameObject> _reward;
    std::weak_ptr<Core::Rewards::RewardListView> _elements;
    std::weak_ptr<Core::UI::DynamicLayout> _defaultLayout;
    std::weak_ptr<Core::UI::DynamicLayout> _specialLayout;
    std::map<std::weak_ptr<Core::Rewards::RewardEntryView>, std::weak_ptr<Engine::Scene::Transform>,
             std::owner_less<>>
        _rewardsRoots;
};

// A league reached for the first time, with its promotion reward.
class LeaguesLeagueScreen final : public LeaguesRewardWindow {
protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
};

// The end of a run: the league the player goes on in, the final place and score, and the
// place reward when there is one.
class LeaguesResultScreen final : public LeaguesRewardWindow {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetPlayer(std::shared_ptr<Game::Player::PlayerManager> player) { _player = std::move(player); }
    // Held weakly: it lives in the window's tree.
    void SetPlayerView(const std::shared_ptr<Game::Leaderboards::LeaderboardUserViewBase>& view) {
        _playerView = view;
    }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Game::Player::PlayerManager> _player;
    std::weak_ptr<Game::Leaderboards::LeaderboardUserViewBase> _playerView;
};

}  // namespace Game::Tournaments::Leagues
