#include "Core/UI/UIInstaller.h"

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/UI/NoticeController.h"
#include "Core/UI/UIManager.h"
#include "Engine/Container/Container.h"

namespace Core::UI {

void UIInstaller::InstallBindings(Engine::Container::Container& container) {
    container
        .Bind<Core::Interface::UI::IUIManager, Core::Interface::GameState::IGameStateContainer, UIManager>()
        .To<UIManager>()
        .AsSingle();
    container.Bind<NoticeController, Core::Interface::GameState::IGameStateContainer>()
        .To<NoticeController>()
        .AsSingle();
}

}  // namespace Core::UI
