/*
 * Registers the haptic service and, in a separate step, its developer cheats, so a container that
 * skips BindCheats gets no cheat provider from here.
 */
#include "Core/Haptic/HapticInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Haptic/HapticAdmin.h"
#include "Core/Haptic/HapticManager.h"
#include "Engine/Container/Container.h"

namespace Core::Haptic {

void HapticInstaller::InstallBindings(Engine::Container::Container& container) {
    // Eager creation puts the manager in place before the profile's loaded signal, which starts
    // the backend.
    container.Bind<HapticManager, Core::Interface::Haptic::IHapticManager>()
        .To<HapticManager>()
        .AsSingle()
        .NonLazy();
}

void HapticInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<HapticAdmin, Core::Admin::ICheatProvider>().To<HapticAdmin>().AsSingle();
}

}  // namespace Core::Haptic
