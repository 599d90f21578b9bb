#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/Injection/UIModule.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"

namespace Game::Leaderboards {
class LeaderboardUser;
class LeaderboardUserView;
}  // namespace Game::Leaderboards

namespace Game::Tournaments::Leagues {

// The player's league row on the level's win screen. Every completed transaction (the level's
// rewards, and with them the tournament score) plays the row's change animation and then
// redraws it with the place and score of that moment; runs are neither queued nor merged.
class LeaguesPlaceholderView final : public Core::UI::UIModule<LeaguePlaceholderInjection>,
                                     public Core::Events::HandlesEvents<LeaguesPlaceholderView>,
                                     public Engine::Container::IInjectable,
                                     public Core::Events::IEventListener {
public:
    static constexpr const char* ActiveState = "LeaguePlayerWinScreenActive";

    // After every other handler, the tournament's own score handler among them.
    static void DeclareHandlers(Core::Events::HandlerTable<LeaguesPlaceholderView>& t);
    void Inject(Engine::Container::Injector&) override {}

    // Held weakly: it lives in the module's tree.
    void SetRow(const std::shared_ptr<Game::Leaderboards::LeaderboardUserView>& row) { _row = row; }
    std::shared_ptr<Game::Leaderboards::LeaderboardUserView> Row() const;
    void SetDelayUpdate(float seconds) { _delayUpdate = seconds; }

    // The player's row as the run has it now: place and score 0 without a leaderboard.
    static std::shared_ptr<Game::Leaderboards::LeaderboardUser> UserOf(
        const LeaguePlaceholderInjection& injection);

    void OnTransaction();
    Engine::Tasks::Task<> UpdateState(Engine::Tasks::CancellationToken token);

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Game::Leaderboards::LeaderboardUserView> _row;
    float _delayUpdate = 1.f;
};

}  // namespace Game::Tournaments::Leagues
