/*
 * Puts the panel's controller into the container and registers its templates.
 */
#include "Core/Admin/Panel/CheatPanelInstaller.h"

#include "Core/Admin/Panel/CheatPanelController.h"
#include "Core/Admin/Panel/CheatPanelTemplates.h"
#include "Engine/Container/Container.h"

namespace Core::Admin::Panel {

void CheatPanelInstaller::InstallBindings(Engine::Container::Container& container) {
    // NonLazy creates the controller without waiting for a request, so the hotkey works from the
    // start.
    container.Bind<CheatPanelController>().To<CheatPanelController>().AsSingle().NonLazy();
    CheatPanelTemplates::Register();
}

}  // namespace Core::Admin::Panel
