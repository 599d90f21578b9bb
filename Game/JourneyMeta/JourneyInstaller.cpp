/*
 * Wires the journey map into two containers: the map's config and managers into the one given to
 * InstallBindings, and the cheat provider into the one given to BindCheats. The profile type is
 * registered ahead of the bindings, because JourneyManager reads that record.
 */
#include "Game/JourneyMeta/JourneyInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/GameFlow/IMetaManager.h"
#include "Game/JourneyMeta/JourneyAdmin.h"
#include "Game/JourneyMeta/JourneyManager.h"
#include "Game/JourneyMeta/JourneyProfile.h"
#include "Game/JourneyMeta/View/ViewConfig.h"
#include "Game/JourneyMeta/View/ViewManager.h"

namespace Game::JourneyMeta {

void JourneyInstaller::RegisterTypes() {
    Core::Json::JsonPolymorphBuilder::Register<JourneyProfile>(
        "Game.JourneyMeta.JourneyProfile, Game.JourneyMeta", Core::Json::JsonPolymorphAttribute());
}

void JourneyInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // A null config is replaced by a plain ViewConfig, not by the filled one from
    // JourneyTemplates::DefaultConfig.
    container.Bind<View::ViewConfig>().FromInstance(_config ? _config : std::make_shared<View::ViewConfig>());
    container.Bind<Game::Interface::GameFlow::IMetaManager, JourneyManager>()
        .To<JourneyManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<View::ViewManager>().AsSingle().NonLazy();
}

void JourneyInstaller::BindCheats(Engine::Container::Container& project) {
    // Bound under the provider interface and its own type, and not marked NonLazy as the two
    // managers are.
    project.Bind<Core::Admin::ICheatProvider, JourneyAdmin>().To<JourneyAdmin>().AsSingle();
}

}  // namespace Game::JourneyMeta
