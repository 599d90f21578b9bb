/*
 * Ties each UI service to a single shared instance and to the types it can be asked for by.
 * Several services share the game-state container interface, so whoever collects that interface
 * gets them together, while code that needs one service asks for its own type.
 */
#include "Core/UI/UIInstaller.h"

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/UI/Base/UIManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/WidgetManager.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Core/UI/Windows/UIVeilManager.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"

namespace Core::UI {

void UIInstaller::InstallBindings(Engine::Container::Container& container) {
    using Core::Interface::GameState::IGameStateContainer;
    // Three types lead to one object: asking for the interface or for the class gives the same
    // manager, with the same state.
    container.Bind<Core::Interface::UI::IUIManager, IGameStateContainer, UIManager>()
        .To<UIManager>()
        .AsSingle();
    container.Bind<IGameStateContainer, UIVeilManager>().To<UIVeilManager>().AsSingle();
    container.Bind<Core::Interface::GameState::IHUDManager>().To<HUDManager>().AsSingle();
    container.Bind<IGameStateContainer, NoticeController>().To<NoticeController>().AsSingle();
    container.Bind<IGameStateContainer, TooltipController>().To<TooltipController>().AsSingle().NonLazy();
    container.Bind<IGameStateContainer, WindowManager>().To<WindowManager>().AsSingle();
    container.Bind<UITutorialLocker>().To<UITutorialLocker>().AsSingle();
    container.Bind<WidgetManager>().To<WidgetManager>().AsSingle().NonLazy();
    // Bound under the interface alone, so it cannot be requested as AnchorManager; NonLazy creates
    // it without waiting for a request.
    container.Bind<IGameStateContainer>().To<AnchorManager>().AsSingle().NonLazy();
}

}  // namespace Core::UI
