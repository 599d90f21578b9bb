#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/Task.h"
#include "Game/LoadableContent/LCModel.h"
#include "Game/LoadableContent/LoadableTournament.h"

namespace Game::Tournaments {
class TournamentEvent;
class TournamentManager;
}  // namespace Game::Tournaments

namespace Game::LoadableContent {

// A campaign that runs a tournament: registers it under the campaign's id when initialised,
// completes it when the campaign completes, completes the campaign (Success, one frame
// later) when a calendar-timed run has concluded, and unregisters it when disposed.
class LoadableTournamentModel final : public LCModel<LoadableTournamentConfig, LoadableTournamentRecord>,
                                      public Core::Events::HandlesEvents<LoadableTournamentModel> {
    using Base = LCModel<LoadableTournamentConfig, LoadableTournamentRecord>;

public:
    using Base::Base;

    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<Game::Tournaments::TournamentManager> manager) {
        _manager = std::move(manager);
    }
    static void DeclareHandlers(Core::Events::HandlerTable<LoadableTournamentModel>& t);

    // A guaranteed run shown past the main phase keeps the campaign until it is disposed.
    bool IsExpired() const override;

    void OnConcluded(Game::Tournaments::TournamentEvent& event);

protected:
    Engine::Tasks::Task<bool> OnInitialize() override;
    void OnComplete(ContentStatus status) override;
    void OnDispose() override;

private:
    Engine::Tasks::Task<> CompleteNextFrame();

    std::shared_ptr<Game::Tournaments::TournamentManager> _manager;
};

}  // namespace Game::LoadableContent
