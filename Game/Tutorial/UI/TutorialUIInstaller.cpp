/*
 * Registers the tutorial templates, then binds the display manager and the notice controller as
 * single instances.
 */
#include "Game/Tutorial/UI/TutorialUIInstaller.h"

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Engine/Container/Container.h"
#include "Game/Tutorial/UI/TutorialDisplayManager.h"
#include "Game/Tutorial/UI/TutorialNoticeController.h"
#include "Game/Tutorial/UI/TutorialUITemplates.h"

namespace Game::Tutorial::UI {

void TutorialUIInstaller::InstallBindings(Engine::Container::Container& container) {
    TutorialUITemplates::Register();
    container.Bind<TutorialDisplayManager>().AsSingle();
    // Both types lead to one controller, so whoever asks for the state containers gets the object
    // that shows the notices.
    container.Bind<TutorialNoticeController, Core::Interface::GameState::IGameStateContainer>()
        .To<TutorialNoticeController>()
        .AsSingle();
}

}  // namespace Game::Tutorial::UI
