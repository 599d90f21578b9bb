/*
 * Makes the progression available to a container: first its profile records become known to the
 * JSON code, then the manager is bound.
 */
#include "Game/Progression/ProgressionInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Progression/ProgressionAdmin.h"
#include "Game/Progression/ProgressionManager.h"

namespace Game::Progression {

void ProgressionInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // These strings name the records in JSON, so they must stay the same even if the C++ classes
    // are renamed or moved.
    JsonPolymorphBuilder::Register<ProgressionProfile>(
        "Game.Progression.ProgressionProfile, Game.Progression", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<ProgressionGroupRecord>(
        "Game.Progression.ProgressionGroupRecord, Game.Progression", JsonPolymorphAttribute());
}

void ProgressionInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // Both types lead to one shared manager, so a cheat that asks for the class changes what users
    // of the interface see. NonLazy creates it without waiting for a first request, in time to
    // hear the profile load.
    container.Bind<Game::Interface::Progression::IProgressionManager, ProgressionManager>()
        .To<ProgressionManager>()
        .AsSingle()
        .NonLazy();
}

void ProgressionInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<Core::Admin::ICheatProvider, ProgressionAdmin>().To<ProgressionAdmin>().AsSingle();
}

}  // namespace Game::Progression
