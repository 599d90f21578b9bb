/*
 * Binds one cache manager as an eager singleton and, through a separate call, puts the manager
 * type behind the cheat provider interface.
 */
#include "Core/Cache/CacheInstaller.h"

#include "Core/Cache/CacheManager.h"
#include "Engine/Container/Container.h"

namespace Core::Cache {

void CacheInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<CacheManager>().AsSingle().NonLazy();
}

void CacheInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<Core::Admin::ICheatProvider>().To<CacheManager>().AsSingle();
}

}  // namespace Core::Cache
