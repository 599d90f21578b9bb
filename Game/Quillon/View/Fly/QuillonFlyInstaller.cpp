/*
 * Builds the fly settings from the two asset addresses, installs them and then the fly system into
 * the container, and hands the animations of those same settings to the layer templates.
 */
#include "Game/Quillon/View/Fly/QuillonFlyInstaller.h"

#include "Core/Fly/FlyInstaller.h"
#include "Core/Fly/FlySettingsInstaller.h"
#include "Engine/Container/Container.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayerTemplates.h"

namespace Game::Quillon {

void QuillonFlyInstaller::InstallBindings(Engine::Container::Container& container) {
    auto settings = Core::Fly::FlySettingsInstaller::FromAsset(_animationsAddress, _projectilesAddress);
    container.Install(settings);
    Core::Fly::FlyInstaller fly;
    container.Install(fly);
    FlyUIAnimationsLayerTemplates::Register(settings.Animations());
}

}  // namespace Game::Quillon
