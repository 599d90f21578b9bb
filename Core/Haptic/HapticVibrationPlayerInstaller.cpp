/*
 * Supplies the vibration player as the haptic service's backend; a container without this
 * installer leaves the service with none.
 */
#include "Core/Haptic/HapticVibrationPlayerInstaller.h"

#include "Core/Haptic/HapticVibrationPlayer.h"
#include "Engine/Container/Container.h"

namespace Core::Haptic {

void HapticVibrationPlayerInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<HapticVibrationPlayer, IHapticPlayer>().To<HapticVibrationPlayer>().AsSingle().NonLazy();
}

}  // namespace Core::Haptic
