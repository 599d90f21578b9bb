/*
 * Lets the set-up manager be resolved by interface or by class as one shared object, created
 * without waiting for a first request.
 */
#include "Core/Setup/SetupInstaller.h"

#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Setup/SetupManager.h"
#include "Engine/Container/Container.h"

namespace Core::Setup {

void SetupInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<Core::Interface::Setup::ISetupManager, SetupManager>()
        .To<SetupManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Setup
