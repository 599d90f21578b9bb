#include "Core/Cache/CacheInstaller.h"

#include "Core/Cache/CacheManager.h"
#include "Engine/Container/Container.h"

namespace Core::Cache {

void CacheInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_admin) {
        container.Bind<CacheManager, Core::Admin::ICheatProvider>().To<CacheManager>().AsSingle().NonLazy();
    } else {
        container.Bind<CacheManager>().AsSingle().NonLazy();
    }
}

}  // namespace Core::Cache
