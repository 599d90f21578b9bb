#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"

namespace Core::Interface::GameState {
class IGameStateManager;
}

namespace Game::App {

// The one way between the level-play, home and level-editor states: each slot is one state
// change behind the default transition, without a tracing scope. Callers do not wait; a
// refused or failing change is reported by the state manager.
class GameStateGateway final : public Game::Interface::GameFlow::IGameStateGateway,
                               public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void EnterCore(std::shared_ptr<Game::Interface::GameFlow::CoreStateParams> params) override;
    void EnterEditor(std::shared_ptr<Game::Interface::GameFlow::LevelEditorStateParams> params) override;
    void EnterMeta(std::shared_ptr<Game::Interface::GameFlow::MetaStateParams> params = nullptr) override;

private:
    std::shared_ptr<::Core::Interface::GameState::IGameStateManager> _manager;
};

}  // namespace Game::App
