/*
 * Turns requests to change state into calls on the state manager, each behind the default
 * transition. The tasks are let go with Forget, so a call returns without waiting for the new
 * state. Inject has to supply the manager first.
 */
#include "Game/App/GameStateGateway.h"

#include "Core/Common/Device/Constants.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Engine/Container/Injector.h"
#include "Game/App/HomeEntry.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"

namespace Game::App {

void GameStateGateway::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<::Core::Interface::GameState::IGameStateManager>();
}

void GameStateGateway::EnterCore(std::shared_ptr<Game::Interface::GameFlow::CoreStateParams> params) {
    _manager->Enter<Game::LevelPlay::CoreState, ::Core::Transitions::DefaultTransition>(std::move(params))
        .Forget();
}

// A player's build has no editor: the way there leads home.
void GameStateGateway::EnterEditor(
    std::shared_ptr<Game::Interface::GameFlow::LevelEditorStateParams> params) {
    // Asked on each call; on this path the editor parameters are dropped.
    if (!::Core::Common::Constants::Admin()) {
        EnterMeta();
        return;
    }
    _manager
        ->Enter<Game::CoreKernel::EditorState::LevelEditorState, ::Core::Transitions::DefaultTransition>(
            std::move(params))
        .Forget();
}

// Callers pass no parameters.
void GameStateGateway::EnterMeta(std::shared_ptr<Game::Interface::GameFlow::MetaStateParams>) {
    // The parameter is unnamed because whatever is passed is ignored: home is entered without
    // parameters.
    EnterHome<::Core::Transitions::DefaultTransition>(*_manager, nullptr).Forget();
}

}  // namespace Game::App
