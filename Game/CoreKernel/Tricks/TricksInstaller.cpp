/*
 * Binds what a level needs to run tricks: the config, the two managers and the registered handler
 * classes. Modules must have added their handlers before this runs.
 */
#include "Game/CoreKernel/Tricks/TricksInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/Tricks/TrickHandlerTypes.h"
#include "Game/CoreKernel/Tricks/TricksAdsManager.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"

namespace Game::CoreKernel::Tricks {

void TricksInstaller::InstallBindings(Engine::Container::Container& container) {
    // A null config becomes an empty one, so the manager then simply has no tricks to offer.
    container.Bind<TricksConfig>().FromInstance(_tricksConfig ? _tricksConfig
                                                              : std::make_shared<TricksConfig>());
    container.Bind<TricksManager>().AsSingle().NonLazy();
    container.Bind<TricksAdsManager>().AsSingle().NonLazy();
    TrickHandlerTypes::BindAll(container);
}

}  // namespace Game::CoreKernel::Tricks
