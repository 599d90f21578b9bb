/*
 * Makes the leagues known to the JSON reader, the container and the tournament factory.
 * RegisterTypes ties each stored type name to its class, so configs, profiles and run data can be
 * read back as the right type. InstallBindings calls it first, then binds the services;
 * LeaguesTypes hands the factory a maker for the model.
 */
#include "Game/Tournaments/Leagues/LeaguesInstaller.h"

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/Tournaments/Leagues/LeaguesConfig.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/LeaguesNotificationProducer.h"
#include "Game/Tournaments/Leagues/LeaguesRequirementChecker.h"
#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentInstaller.h"

namespace Game::Tournaments::Leagues {

void LeaguesInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // The framework's own types are registered before the leagues' types that build on them.
    TournamentInstaller::RegisterTypes();
    JsonPolymorphBuilder::Register<LeaguesConfig>("Game.Tournaments.Leagues.LeaguesConfig, Game.Tournaments",
                                                  JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LeaguesProfile>(
        "Game.Tournaments.Leagues.LeaguesProfile, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LeaguesData>("Game.Tournaments.Leagues.LeaguesData, Game.Tournaments",
                                                JsonPolymorphAttribute());
    LeaguesRequirementChecker::Register();
}

void LeaguesTypes::Inject(Engine::Container::Injector& injector) {
    auto factory = injector.TryGet<TournamentFactory>();
    if (!factory) return;
    // The name must equal what LeaguesConfig::ModelType returns, or the factory has no maker under
    // the name the config gives.
    factory->RegisterModelType("LeaguesModel", [](auto config, auto record, auto params) {
        return std::make_shared<LeaguesModel>(std::move(config), std::move(record), std::move(params));
    });
}

void LeaguesInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    container.Bind<LeaguesManager>().AsSingle();
    // No shown class asks for LeaguesTypes, so NonLazy has it made anyway; its Inject does the
    // registering.
    container.Bind<LeaguesTypes>().AsSingle().NonLazy();
    container.Bind<Core::Interface::Notifications::INotificationProducer, LeaguesNotificationProducer>()
        .To<LeaguesNotificationProducer>()
        .AsSingle();
}

}  // namespace Game::Tournaments::Leagues
