#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

namespace Core::UI {
class ListView;
class StateViewContainer;
class Timer;
class WindowManager;
}  // namespace Core::UI
namespace Game::Leaderboards {
class LeaderboardView;
}

namespace Game::Tournaments::Leagues {

class LeaderboardLeaderView;
class LeaguesModel;

// One tab of the leagues window. Its container takes "Active" or "Inactive" and its content
// shows only while active; both are optional.
class LeaguesScreenView : public Engine::Scene::Component {
public:
    static constexpr const char* Active = "Active";
    static constexpr const char* Inactive = "Inactive";

    // Held weakly: they live in the window's tree.
    void SetTab(const std::shared_ptr<Core::UI::StateViewContainer>& container,
                const std::shared_ptr<Engine::Scene::GameObject>& content) {
        _container = container;
        _rect = content;
    }
    const std::shared_ptr<LeaguesModel>& Model() const { return _model; }

    virtual Engine::Tasks::Task<> Initialize(std::shared_ptr<LeaguesModel> model);
    virtual Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> Animate(Engine::Tasks::CancellationToken token);
    void SetActive(bool active);
    bool IsActive() const { return _active; }
    // How many animations have started: a tab chosen again does not start one.
    int Animations() const { return _animations; }

protected:
    void OnDestroy() override;
    void CountAnimation() { ++_animations; }
    // The countdown to the end of the run, in its short two-unit form.
    void StartTimer(const std::weak_ptr<Core::UI::Timer>& timer) const;
    // Queues the run's information window when the view names one.
    void QueueInfo(const std::shared_ptr<Core::UI::WindowManager>& windows, const std::string& info) const;

private:
    std::weak_ptr<Core::UI::StateViewContainer> _container;
    std::weak_ptr<Engine::Scene::GameObject> _rect;
    std::shared_ptr<LeaguesModel> _model;
    int _animations = 0;
    bool _active = false;
};

// The league tab: the badge of the current league, the league board with its change, the
// ladder's rows with the promotion rewards still to earn, and the countdown.
class LeaguesScreenLeagueView final : public LeaguesScreenView, public Engine::Container::IInjectable {
public:
    struct Parts {
        std::shared_ptr<Game::Leaderboards::LeaderboardView> leaderboard;
        std::shared_ptr<Core::UI::ListView> rewards;
        std::shared_ptr<Core::UI::StateViewContainer> league;
        std::shared_ptr<Core::UI::Timer> timer;
        std::string info;
    };
    void Inject(Engine::Container::Injector& injector) override;
    void SetWindows(std::shared_ptr<Core::UI::WindowManager> windows) { _windows = std::move(windows); }
    // Held weakly: they live in the window's tree.
    void SetParts(const Parts& parts);
    // Bound to the tab's info button.
    void ShowInfo();

    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> Animate(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::weak_ptr<Game::Leaderboards::LeaderboardView> _leaderboard;
    std::weak_ptr<Core::UI::ListView> _rewards;
    std::weak_ptr<Core::UI::StateViewContainer> _league;
    std::weak_ptr<Core::UI::Timer> _timer;
    std::string _info;
};

// The global tab: the leaders of the previous global board, the global board, the countdown.
class LeaguesScreenGlobalView final : public LeaguesScreenView, public Engine::Container::IInjectable {
public:
    struct Parts {
        std::shared_ptr<LeaderboardLeaderView> leaders;
        std::shared_ptr<Game::Leaderboards::LeaderboardView> leaderboard;
        std::shared_ptr<Core::UI::Timer> timer;
        std::string info;
    };
    static constexpr const char* PreviousBoard = "global_previous";

    void Inject(Engine::Container::Injector& injector) override;
    void SetWindows(std::shared_ptr<Core::UI::WindowManager> windows) { _windows = std::move(windows); }
    void SetParts(const Parts& parts);
    void ShowInfo();

    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> Animate(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::weak_ptr<LeaderboardLeaderView> _leaders;
    std::weak_ptr<Game::Leaderboards::LeaderboardView> _leaderboard;
    std::weak_ptr<Core::UI::Timer> _timer;
    std::string _info;
};

// The leagues run's leaderboard window: it opens on the league tab, whose board plays its
// change once the window has shown; choosing the other tab plays that one's.
class LeaguesScreen final : public TournamentLeaderboardScreen {
public:
    enum class Tab { League = 0, Global = 1 };

    // Held weakly: they live in the window's tree.
    void SetViews(const std::shared_ptr<LeaguesScreenLeagueView>& league,
                  const std::shared_ptr<LeaguesScreenGlobalView>& global) {
        _leagueView = league;
        _globalView = global;
    }
    // The window model's run, as the leagues run.
    std::shared_ptr<LeaguesModel> Leagues() const;
    Tab SelectedTab() const { return _tab; }
    std::shared_ptr<LeaguesScreenLeagueView> LeagueView() const;
    std::shared_ptr<LeaguesScreenGlobalView> GlobalView() const;

    // Bound to the window's tab buttons.
    void OnLeagueTab() { Select(Tab::League); }
    void OnGlobalTab() { Select(Tab::Global); }
    void Refresh();

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    void Select(Tab tab);

    std::weak_ptr<LeaguesScreenLeagueView> _leagueView;
    std::weak_ptr<LeaguesScreenGlobalView> _globalView;
    Tab _tab = Tab::League;
};

}  // namespace Game::Tournaments::Leagues
