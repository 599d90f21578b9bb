/*
 * Connects the profile classes to the container, with the cheats in a separate static step that
 * the caller runs when it wants them.
 */
#include "Core/Profile/ProfileInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Profile/ProfileAdmin.h"
#include "Core/Profile/ProfileLoader.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Engine/Container/Container.h"

namespace Core::Profile {

void ProfileInstaller::InstallBindings(Engine::Container::Container& container) {
    ProfileRecordTypes::Register();
    // One instance serves both keys: the loader and the cheats ask for the class, and must reach
    // the same profile as users of the interface.
    container.Bind<Core::Interface::Profile::IProfileManager, ProfileManager>()
        .To<ProfileManager>()
        .AsSingle()
        .NonLazy();
    Core::Interface::Setup::SetupFactory<ProfileLoader>::Bind<>(container);
}

void ProfileInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<Core::Admin::ICheatProvider, ProfileAdmin>().To<ProfileAdmin>().AsSingle();
}

}  // namespace Core::Profile
