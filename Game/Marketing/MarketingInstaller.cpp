/*
 * Binds MarketingManager under three types to one instance, so the cheat buttons and the function
 * keys share the same remembered camera and backdrops.
 */
#include "Game/Marketing/MarketingInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Marketing/MarketingManager.h"

namespace Game::Marketing {

void MarketingInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<MarketingManager, Core::Admin::ICheatProvider, Engine::Container::ITickable>()
        .To<MarketingManager>()
        .AsSingle();
}

}  // namespace Game::Marketing
