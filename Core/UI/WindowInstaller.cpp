/*
 * Puts the UI's shared services into the container, then registers the alert templates so that
 * alerts can be built by address.
 */
#include "Core/UI/WindowInstaller.h"

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/UI/AlertTemplates.h"
#include "Core/UI/UITutorialLocker.h"
#include "Core/UI/UIVeilManager.h"
#include "Core/UI/WindowManager.h"
#include "Engine/Container/Container.h"

namespace Core::UI {

void WindowInstaller::InstallBindings(Engine::Container::Container& container) {
    // One single binding under two types: whoever asks for the game-state containers gets the same
    // manager that shows the windows.
    container.Bind<WindowManager, Core::Interface::GameState::IGameStateContainer>()
        .To<WindowManager>()
        .AsSingle();
    container.Bind<UIVeilManager, Core::Interface::GameState::IGameStateContainer>()
        .To<UIVeilManager>()
        .AsSingle();
    container.Bind<UITutorialLocker>().To<UITutorialLocker>().AsSingle();
    AlertTemplates::Register();
}

}  // namespace Core::UI
