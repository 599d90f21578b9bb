/*
 * Binds the repository eagerly, since it must relay manifest events even while no feature has
 * asked for it to read a value.
 */
#include "Core/RemoteConfig/RemoteConfigInstaller.h"

#include "Core/RemoteConfig/RemoteConfigRepository.h"
#include "Engine/Container/Container.h"

namespace Core::RemoteConfig {

void RemoteConfigInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<RemoteConfigRepository, Core::Interface::RemoteConfig::IRemoteConfigRepository>()
        .To<RemoteConfigRepository>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::RemoteConfig
