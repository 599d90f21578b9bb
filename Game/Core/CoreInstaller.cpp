/*
 * Binds the level's context from the state parameters, then the controller that reads it.
 */
#include "Game/Core/CoreInstaller.h"

#include <memory>

#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Engine/Container/Container.h"
#include "Game/Core/CoreStateController.h"

namespace Game::LevelPlay {

void CoreInstaller::InstallBindings(Engine::Container::Container& container) {
    auto holder = container.TryResolve<::Core::Interface::GameState::IGameStateHolder>();
    // A missing holder or parameters of another type give null. The context is still bound then,
    // so its readers must check the parameters.
    auto params =
        holder ? std::dynamic_pointer_cast<Game::Interface::GameFlow::CoreStateParams>(holder->Params())
               : nullptr;
    container.Bind<CoreStateContext, ::Core::Interface::GameState::IGameStateContext>().FromInstance(
        std::make_shared<CoreStateContext>(std::move(params)));
    // AsSingle makes the three types share one controller.
    container
        .Bind<CoreStateController, ::Core::Interface::GameState::IGameStateController,
              Game::Interface::GameFlow::ITutorialPresenceManager>()
        .To<CoreStateController>()
        .AsSingle();
}

}  // namespace Game::LevelPlay
