#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardItems.h"

namespace Core::UI {
class StateViewContainer;
class TooltipController;
}  // namespace Core::UI
namespace Game::Leaderboards {
class ILeaderboardOwner;
}
namespace Game::Player {
class PlayerManager;
}

namespace Game::Tournaments::Leagues {

// A podium row. It shows its copied user until the swap, which plays "Promotion" or
// "Demotion" (no longer than the duration) and then shows the new user.
class LeaderboardLeagueLeaderView final : public Game::Leaderboards::LeaderboardUserViewBase {
public:
    static constexpr const char* IdleActive = "Leader_idle_active";
    static constexpr const char* Idle = "Leader_idle";
    static constexpr const char* Promotion = "Promotion";
    static constexpr const char* Demotion = "Demotion";

    struct SwapParts {
        std::shared_ptr<Engine::Scene::GameObject> oldPlayer;
        std::shared_ptr<Engine::Scene::GameObject> newPlayer;
        std::shared_ptr<Engine::UI::Image> newAvatar;
        std::shared_ptr<Engine::UI::Image> newFrame;
        float duration = 0.3f;
        // Optional: tinted by the shown user's place.
        std::shared_ptr<Core::UI::StateViewContainer> placeStates;
    };
    // Held weakly: they live in the row's own tree.
    void SetSwapParts(const SwapParts& parts);

    std::shared_ptr<LeaderboardLeagueLeader> LeaderModel() const;
    Engine::Tasks::Task<> PlayPromotion(Engine::Tasks::CancellationToken token = {});
    Engine::Tasks::Task<> PlayDemotion(Engine::Tasks::CancellationToken token = {});
    Engine::Tasks::Task<> SwitchUser(Engine::Tasks::CancellationToken token = {});
    bool Switched() const { return _switched; }

protected:
    void OnEnable() override;
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> PlaySwap(const char* trigger, Engine::Tasks::CancellationToken token);
    void PlayIdle();

    std::weak_ptr<Engine::Scene::GameObject> _oldPlayer;
    std::weak_ptr<Engine::Scene::GameObject> _newPlayer;
    std::weak_ptr<Engine::UI::Image> _newAvatar;
    std::weak_ptr<Engine::UI::Image> _newFrame;
    std::weak_ptr<Core::UI::StateViewContainer> _placeStates;
    float _duration = 0.3f;
    bool _switched = false;
};

// A promotion or demotion marker: its container takes the marker's state.
class LeaderboardLeagueChangeView final
    : public Core::UI::ListViewComponent<std::shared_ptr<Game::Leaderboards::LeaderboardItem>> {
public:
    void SetContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _container = container;
    }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::StateViewContainer> _container;
};

// The container's state for a global place: the place when the container has a look for it,
// else "0".
void ApplyGlobalPlace(const std::weak_ptr<Core::UI::StateViewContainer>& container, std::int32_t place);

// A row of the global board, whose container marks the top places.
class LeaderboardGlobalUserView final : public Game::Leaderboards::LeaderboardUserView {
public:
    void SetContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _container = container;
    }
    void Refresh(std::int32_t place, std::int32_t score,
                 std::shared_ptr<const Game::Leaderboards::ILeaderboardReward> reward,
                 float duration) override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::StateViewContainer> _container;
};

// The player's placeholder on the global board, marked as its rows are.
class LeaderboardGlobalMockView final : public Game::Leaderboards::LeaderboardMockView {
public:
    void SetContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _container = container;
    }
    void Refresh(std::int32_t place, std::int32_t score,
                 std::shared_ptr<const Game::Leaderboards::ILeaderboardReward> reward,
                 float duration) override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::StateViewContainer> _container;
};

// The leaders of one board: the first places in their slots, a slot without a leader in
// state "0".
class LeaderboardLeaderView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetPlayer(std::shared_ptr<Game::Player::PlayerManager> player) { _player = std::move(player); }
    // Held weakly: they live in the block's tree.
    void SetSlots(const std::vector<std::shared_ptr<LeaderboardLeagueLeaderView>>& views,
                  const std::vector<std::shared_ptr<Core::UI::StateViewContainer>>& containers);

    Engine::Tasks::Task<> Initialize(std::shared_ptr<const Game::Leaderboards::ILeaderboardOwner> owner,
                                     std::string board, Engine::Tasks::CancellationToken token = {});

private:
    std::shared_ptr<Game::Player::PlayerManager> _player;
    std::vector<std::weak_ptr<LeaderboardLeagueLeaderView>> _leaderViews;
    std::vector<std::weak_ptr<Core::UI::StateViewContainer>> _leaderContainers;
};

// The leaders of a board, best first, each at its place on it: users the leaderboard does
// not know are left out, the player shown with the player's own name and pictures.
std::vector<std::shared_ptr<LeaderboardLeagueLeader>> BoardLeaders(
    const Game::Leaderboards::ILeaderboardOwner& owner, const std::string& board,
    const Game::Player::PlayerManager* player, std::size_t most);

// One league of the ladder: its badge, dimmed below the current league, and a gift for a
// promotion reward not earned yet, which shows that reward on a tap.
class LeagueRewardView final : public Core::UI::ListViewComponent<LeagueRewardModel>,
                               public Engine::Container::IInjectable {
public:
    static constexpr float InactiveAlpha = 0.6f;

    void Inject(Engine::Container::Injector& injector) override;
    void SetTooltips(std::shared_ptr<Core::UI::TooltipController> tooltips) {
        _tooltips = std::move(tooltips);
    }
    // Held weakly: they live in the row's own tree.
    // Every container is set to the row's league.
    void SetParts(const std::vector<std::shared_ptr<Core::UI::StateViewContainer>>& containers,
                  const std::shared_ptr<Engine::UI::Image>& icon,
                  const std::shared_ptr<Engine::Scene::GameObject>& gift);
    // Bound to the row's button.
    void OnClick();

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::vector<std::weak_ptr<Core::UI::StateViewContainer>> _containers;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::Scene::GameObject> _gift;
};

}  // namespace Game::Tournaments::Leagues
