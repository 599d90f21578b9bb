/*
 * Binds what the helpers feature needs into a container: the config as a ready instance, then the
 * manager and the statistics, with the cheats left to a separate call.
 */
#include "Game/CoreKernel/Helpers/HelpersInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/Helpers/HelpersAdmin.h"
#include "Game/CoreKernel/Helpers/HelpersManager.h"
#include "Game/CoreKernel/Helpers/HelpersStatistics.h"

namespace Game::CoreKernel::Helpers {

void HelpersInstaller::InstallBindings(Engine::Container::Container& container) {
    // A null config is replaced by a default-constructed one, so HelpersManager, which fetches its
    // config with Get, finds a binding either way.
    container.Bind<HelpersConfig>().FromInstance(_helpersConfig ? _helpersConfig
                                                                : std::make_shared<HelpersConfig>());
    container.Bind<Consumes::IItemConsumptionController, HelpersManager>()
        .To<HelpersManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<HelpersStatistics>().AsSingle().NonLazy();
}

void HelpersInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<Core::Admin::ICheatProvider, HelpersAdmin>().To<HelpersAdmin>().AsSingle();
}

}  // namespace Game::CoreKernel::Helpers
