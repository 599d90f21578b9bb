/*
 * Starts the application's first states through the state manager. Enter goes to the boot state,
 * and Start then picks a level or home from the player's progress. Both return the manager's task,
 * so the caller can wait for the change; Inject has to run before either.
 */
#include "Game/App/GameStarter.h"

#include "Core/Interface/GameState/InitState.h"
#include "Core/Transitions/InitialTransition.h"
#include "Core/Transitions/LoadingTransition.h"
#include "Engine/Container/Injector.h"
#include "Game/App/HomeEntry.h"
#include "Game/Quillon/Config/BalanceConfig.h"

namespace Game::App {

void GameStarter::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<::Core::Interface::GameState::IGameStateManager>();
    _progression = injector.Get<Game::Interface::Progression::IProgressionManager>();
    _balance = injector.Get<Game::Quillon::BalanceConfig>();
}

Engine::Tasks::Task<> GameStarter::Enter(std::shared_ptr<::Core::Interface::Diagnostics::IScope> scope) {
    return _manager->Enter<::Core::Interface::GameState::InitState, ::Core::Transitions::InitialTransition>(
        nullptr, std::move(scope));
}

Engine::Tasks::Task<> GameStarter::Start(std::shared_ptr<::Core::Interface::Diagnostics::IScope> scope) {
    // With a LevelToEnterMeta of 5, a GlobalLevelID of 4 still starts a level and 5 goes home.
    if (_progression->GlobalLevelID() < _balance->LevelToEnterMeta()) {
        return _manager->Enter<Game::LevelPlay::CoreState, ::Core::Transitions::LoadingTransition>(
            CurrentLevelParams(*_progression, "initial"), std::move(scope));
    }
    return EnterHome<::Core::Transitions::LoadingTransition>(*_manager, std::move(scope));
}

}  // namespace Game::App
