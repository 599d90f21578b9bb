/*
 * Wires the tournament classes into JSON loading and into the containers. The main installer
 * registers the JSON types before it binds the factory and the manager, so that data naming these
 * classes can be resolved by the time the bound objects need it. The catalog has an installer of
 * its own, which lets a different catalog take its place without touching the rest.
 */
#include "Game/Tournaments/TournamentInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Leaderboards/LeaderboardInstaller.h"
#include "Game/Tournaments/TournamentAdmin.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentRecord.h"
#include "Game/Tournaments/TriggerTournamentController.h"

namespace Game::Tournaments {

// Ties each C++ class to the type name that stands for it in JSON, written in the .NET form of
// full type name, comma, assembly name. The names have to match the data exactly, so renaming a
// C++ class must not change its string.
void TournamentInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // A tournament record contains a leaderboard record, so the leaderboard types are needed too.
    Game::Leaderboards::LeaderboardInstaller::RegisterTypes();
    JsonPolymorphBuilder::Register<TournamentProfile>("Game.Tournaments.TournamentProfile, Game.Tournaments",
                                                      JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentRecord>("Game.Tournaments.TournamentRecord, Game.Tournaments",
                                                     JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentData>("Game.Tournaments.TournamentData, Game.Tournaments",
                                                   JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<DurationTournamentTiming>(
        "Game.Tournaments.DurationTournamentTiming, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentSegment>("Game.Tournaments.TournamentSegment, Game.Tournaments",
                                                      JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentReward>("Game.Tournaments.TournamentReward, Game.Tournaments",
                                                     JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentBalance>("Game.Tournaments.TournamentBalance, Game.Tournaments",
                                                      JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentConfig>("Game.Tournaments.TournamentConfig, Game.Tournaments",
                                                     JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TriggerTournamentSettings>(
        "Game.Tournaments.TriggerTournamentSettings, Game.Tournaments", JsonPolymorphAttribute());
}

void TournamentInstaller::BindCheats(Engine::Container::Container& project) {
    // Both cheat classes are bound under the shared provider interface and under their own type,
    // with a single instance behind the two.
    project.Bind<Core::Admin::ICheatProvider, TournamentAdmin>().To<TournamentAdmin>().AsSingle();
    project.Bind<Core::Admin::ICheatProvider, TournamentModelsAdmin>().To<TournamentModelsAdmin>().AsSingle();
}

void TournamentInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    container.Bind<TournamentFactory>().AsSingle();
    // Created without waiting for someone to ask for it: the manager must already be listening
    // when the game leaves its init state, or the catalog's tournaments would not be started.
    container.Bind<TournamentManager, Core::Interface::UI::IInjectionProvider>()
        .To<TournamentManager>()
        .AsSingle()
        .NonLazy();
}

// A null catalog is replaced by a default-constructed one, so the binding below has an instance to
// give.
TournamentSettingsInstaller::TournamentSettingsInstaller(std::shared_ptr<TournamentCatalog> catalog)
    : _catalog(catalog ? std::move(catalog) : std::make_shared<TournamentCatalog>()) {}

void TournamentSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // An installer that brings its own catalog has to run before this one.
    container.Bind<TournamentCatalog>().IfNotBound().FromInstance(_catalog);
}

}  // namespace Game::Tournaments
