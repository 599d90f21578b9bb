/*
 * Container bindings for the HUD layer, one shared instance per class. Three of the classes also
 * answer to IGameStateContainer, so that contract does not name a single object.
 */
#include "Core/UI/HUDInstaller.h"

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/UI/AnchorManager.h"
#include "Core/UI/HUDManager.h"
#include "Core/UI/TooltipController.h"
#include "Core/UI/WidgetManager.h"
#include "Engine/Container/Container.h"

namespace Core::UI {

void HUDInstaller::InstallBindings(Engine::Container::Container& container) {
    using Core::Interface::GameState::IGameStateContainer;
    // No NonLazy here: the manager is built when something first resolves either contract, and
    // both lead to the same instance.
    container.Bind<Core::Interface::GameState::IHUDManager, HUDManager>().To<HUDManager>().AsSingle();
    container.Bind<WidgetManager, IGameStateContainer>().To<WidgetManager>().AsSingle().NonLazy();
    container.Bind<AnchorManager, IGameStateContainer>().To<AnchorManager>().AsSingle().NonLazy();
    // At once, so that its window handlers listen from the start.
    container.Bind<TooltipController, IGameStateContainer>().To<TooltipController>().AsSingle().NonLazy();
}

}  // namespace Core::UI
