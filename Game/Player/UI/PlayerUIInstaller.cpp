/*
 * Binds the player widget's provider as one shared instance, resolved through the game flow's
 * widget-provider interface or its own type.
 */
#include "Game/Player/UI/PlayerUIInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Player/UI/PlayerWidgetProvider.h"

namespace Game::Player::UI {

void PlayerUIInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<Game::Interface::GameFlow::IWidgetProvider, PlayerWidgetProvider>()
        .To<PlayerWidgetProvider>()
        .AsSingle();
}

}  // namespace Game::Player::UI
