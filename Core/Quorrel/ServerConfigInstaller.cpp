/*
 * Binds an already built configuration as a non-lazy single through a factory that shares its
 * ownership; a null configuration binds nothing.
 */
#include "Core/Quorrel/ServerConfigInstaller.h"

#include "Engine/Container/Container.h"

namespace Core::Quorrel {

void ServerConfigInstaller::InstallBindings(Engine::Container::Container& container) {
    if (!_config) return;
    container.Bind<ServerConfig>()
        .FromFactory([config = _config](Engine::Container::Container&) { return config; })
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Quorrel
