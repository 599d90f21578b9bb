/*
 * Passes the server configuration on to its own nested installer and binds the store links
 * directly, skipping that binding when the asset is null.
 */
#include "Core/Quorrel/CommonSettingsInstaller.h"

#include "Core/Quorrel/ServerConfigInstaller.h"
#include "Engine/Container/Container.h"

namespace Core::Quorrel {

void CommonSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    ServerConfigInstaller servers(_serverConfig);
    container.Install(servers);
    if (_storeConfig) container.Bind<Core::Common::StoreConfig>().FromInstance(_storeConfig);
}

}  // namespace Core::Quorrel
