/*
 * Binds one shared ContentFactory unless the container already has a binding for it, and gives
 * BundleEntry a new BundleCache as its static cache.
 */
#include "Game/ExportedContent/ContentInstaller.h"

#include <memory>

#include "Core/Cache/BundleEntry.h"
#include "Engine/Container/Container.h"
#include "Game/ExportedContent/BundleCache.h"
#include "Game/ExportedContent/ContentFactory.h"

namespace Game::ExportedContent {

void ContentInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<ContentFactory>().IfNotBound().AsSingle();
    Core::Cache::BundleEntry::SetCache(std::make_shared<BundleCache>());
}

}  // namespace Game::ExportedContent
