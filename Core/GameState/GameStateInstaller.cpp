#include "Core/GameState/GameStateInstaller.h"

#include "Core/GameState/GameStateHolder.h"
#include "Core/GameState/GameStateManager.h"
#include "Engine/Container/Container.h"

namespace Core::GameState {

void GameStateInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<Core::Interface::GameState::IGameStateHolder, GameStateHolder>()
        .To<GameStateHolder>()
        .AsSingle();
    container.Bind<Core::Interface::GameState::IGameStateManager, GameStateManager>()
        .To<GameStateManager>()
        .AsSingle();
}

}  // namespace Core::GameState
