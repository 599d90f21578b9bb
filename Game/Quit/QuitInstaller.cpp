/*
 * Sets up the quit feature in one call: the templates first, then a single manager shared by both
 * bound types.
 */
#include "Game/Quit/QuitInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Quit/QuitManager.h"
#include "Game/Quit/QuitTemplates.h"

namespace Game::Quit {

void QuitInstaller::InstallBindings(Engine::Container::Container& container) {
    QuitTemplates::Register();
    container.Bind<QuitManager, Core::Interface::Quit::IQuitManager>().To<QuitManager>().AsSingle().NonLazy();
}

}  // namespace Game::Quit
