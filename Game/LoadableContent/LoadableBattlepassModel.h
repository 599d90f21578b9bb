#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/Task.h"
#include "Game/LoadableContent/LCModel.h"
#include "Game/LoadableContent/LoadableBattlepass.h"

namespace Game::Battlepass {
class BattlepassEvent;
class BattlepassManager;
}  // namespace Game::Battlepass

namespace Game::LoadableContent {

// A campaign that runs a season pass: registers it under the campaign's id when initialised,
// completes it when the campaign completes, completes a calendar-timed campaign (Success, one
// frame later) when its pass has concluded, and unregisters it when disposed.
class LoadableBattlepassModel final : public LCModel<LoadableBattlepassConfig, LoadableBattlepassRecord>,
                                      public Core::Events::HandlesEvents<LoadableBattlepassModel> {
    using Base = LCModel<LoadableBattlepassConfig, LoadableBattlepassRecord>;

public:
    using Base::Base;

    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<Game::Battlepass::BattlepassManager> manager) {
        _manager = std::move(manager);
    }
    static void DeclareHandlers(Core::Events::HandlerTable<LoadableBattlepassModel>& t);

    void OnConcluded(Game::Battlepass::BattlepassEvent& event);

protected:
    Engine::Tasks::Task<bool> OnInitialize() override;
    void OnComplete(ContentStatus status) override;
    void OnDispose() override;

private:
    Engine::Tasks::Task<> CompleteNextFrame();

    std::shared_ptr<Game::Battlepass::BattlepassManager> _manager;
};

}  // namespace Game::LoadableContent
