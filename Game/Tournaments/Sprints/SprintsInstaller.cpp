/*
 * Makes the sprint data classes known to the polymorphic JSON reader and fills the container with
 * the feature's bindings. InstallBindings runs RegisterTypes before it binds anything, so the
 * names are in place before the container can build an object from these bindings. RegisterTypes
 * is static and needs no container, so the types can also be registered on their own.
 */
#include "Game/Tournaments/Sprints/SprintsInstaller.h"

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"
#include "Game/Tournaments/Sprints/SprintsConfig.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsNotificationProducer.h"
#include "Game/Tournaments/Sprints/SprintsRecord.h"
#include "Game/Tournaments/Sprints/SprintsRequirements.h"

namespace Game::Tournaments::Sprints {

void SprintsInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // The strings are the names that stand in the data, independent of the C++ class names:
    // changing one cuts off data already written under it.
    JsonPolymorphBuilder::Register<SprintRecord>("Game.Tournaments.Sprints.SprintRecord, Game.Tournaments",
                                                 JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<SprintsProfile>(
        "Game.Tournaments.Sprints.SprintsProfile, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<SprintsBalance>(
        "Game.Tournaments.Sprints.SprintsBalance, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<SprintsSettings>(
        "Game.Tournaments.Sprints.SprintsSettings, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<SprintsConfig>("Game.Tournaments.Sprints.SprintsConfig, Game.Tournaments",
                                                  JsonPolymorphAttribute());
    SprintsRequirementChecker::Register();
}

void SprintsInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // NonLazy builds the manager without waiting for a request, since its injection is what
    // registers the sprint controller and model with the tournament factory.
    container.Bind<SprintsManager, Game::Interface::GameFlow::IWidgetProvider>()
        .To<SprintsManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Interface::Notifications::INotificationProducer, SprintsNotificationProducer>()
        .To<SprintsNotificationProducer>()
        .AsSingle();
}

}  // namespace Game::Tournaments::Sprints
