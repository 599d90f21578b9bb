/*
 * Binds the player's identity services and registers the profile's JSON type. The settings these
 * services look up are not bound here.
 */
#include "Game/Player/PlayerInstaller.h"

#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Engine/Container/Container.h"
#include "Game/Player/PlayerInitializer.h"
#include "Game/Player/PlayerItemProvider.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Player/PlayerProfile.h"

namespace Game::Player {

void PlayerInstaller::RegisterTypes() {
    // The string is the type name the profile is registered under in JSON, so it must stay the
    // same when the class is renamed or moved.
    Core::Json::JsonPolymorphBuilder::Register<PlayerProfile>("Game.Player.PlayerProfile, Game.Player",
                                                              Core::Json::JsonPolymorphAttribute());
}

void PlayerInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    container.Bind<AvatarProvider, Core::Interface::Items::IItemProvider>()
        .To<AvatarProvider>()
        .AsSingle()
        .NonLazy();
    container.Bind<FrameProvider, Core::Interface::Items::IItemProvider>()
        .To<FrameProvider>()
        .AsSingle()
        .NonLazy();
    // Not marked NonLazy, unlike the others; PlayerInitializer asks for it in its Inject.
    container.Bind<PlayerManager>().AsSingle();
    container.Bind<Core::Profile::IProfileInitializer, PlayerInitializer>()
        .To<PlayerInitializer>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Player
