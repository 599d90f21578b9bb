/*
 * Binds the home state's context and controller into the scene container. The context is built
 * here as a finished instance, while the controller is left to the container to make as a single
 * object.
 */
#include "Game/Meta/MetaInstaller.h"

#include "Core/Interface/GameState/IGameStateContext.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/GameFlow/MetaStateParams.h"
#include "Game/Meta/MetaStateController.h"

namespace Game::Meta {

void MetaInstaller::InstallBindings(Engine::Container::Container& container) {
    auto holder = container.TryResolve<Core::Interface::GameState::IGameStateHolder>();
    // Callers pass no parameters; anything but home parameters counts as none.
    auto params = std::dynamic_pointer_cast<Game::Interface::GameFlow::MetaStateParams>(
        holder ? holder->Params() : nullptr);
    // The parameters may be null here, when there is no holder, no parameters or another type; the
    // context is bound all the same, so resolving it does not depend on them.
    container.Bind<Core::Interface::GameState::IGameStateContext, MetaStateContext>()
        .To<MetaStateContext>()
        .FromInstance(std::make_shared<MetaStateContext>(std::move(params)));
    container.Bind<Core::Interface::GameState::IGameStateController, MetaStateController>()
        .To<MetaStateController>()
        .AsSingle();
}

}  // namespace Game::Meta
