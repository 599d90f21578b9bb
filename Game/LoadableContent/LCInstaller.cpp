/*
 * Makes loadable campaigns known to the program in two steps: their classes are registered by name
 * with the JSON builder and the content factory, then the services that run them are bound in the
 * container. The tournament, battlepass and offer kinds each bring a config, record, profile,
 * timing and model. The first two build on feature installers whose own types are registered ahead
 * of the loadable ones. Settings have a separate installer, which reads them from an asset and
 * gives way to settings that are already bound.
 */
#include "Game/LoadableContent/LCInstaller.h"

#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Game/Battlepass/BattlepassInstaller.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/LoadableContent/LCLoader.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/LoadableContent/LCProfile.h"
#include "Game/LoadableContent/LCRequirements.h"
#include "Game/LoadableContent/LCTracker.h"
#include "Game/LoadableContent/LoadableBattlepass.h"
#include "Game/LoadableContent/LoadableBattlepassModel.h"
#include "Game/LoadableContent/LoadableOffer.h"
#include "Game/LoadableContent/LoadableOfferModel.h"
#include "Game/LoadableContent/LoadableTournament.h"
#include "Game/LoadableContent/LoadableTournamentModel.h"
#include "Game/Tournaments/TournamentInstaller.h"

namespace Game::LoadableContent {

// The long strings name a type and its assembly, and are the tags by which JSON picks a class.
// They belong to the data, so renaming a C++ class must leave them unchanged.
void LCInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<LCProfile>("Game.LoadableContent.LCProfile, Game.LoadableContent",
                                              JsonPolymorphAttribute());
    // The content factory has its own table with short names. A record is entered in both tables,
    // under the long name for JSON and the short one for the factory.
    Game::ExportedContent::ContentFactory::RegisterRecord<LCRecord>("LCRecord");
    LCRequirements::Register();
    // The live-ops bindings: campaigns that run a tournament.
    Game::Tournaments::TournamentInstaller::RegisterTypes();
    JsonPolymorphBuilder::Register<LoadableTournamentConfig>(
        "Game.LoadableContent.LoadableTournamentConfig, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LoadableTournamentRecord>(
        "Game.LoadableContent.LoadableTournamentRecord, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LoadableTournamentProfile>(
        "Game.LoadableContent.LoadableTournamentProfile, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<CalendarTournamentTiming>(
        "Game.LoadableContent.CalendarTournamentTiming, Game.LoadableContent", JsonPolymorphAttribute());
    Game::ExportedContent::ContentFactory::RegisterRecord<LoadableTournamentRecord>(
        "LoadableTournamentRecord");
    // Models are entered in the factory alone; they get no JSON tag here, unlike the configs,
    // records and profiles.
    Game::ExportedContent::ContentFactory::RegisterModel<LoadableTournamentModel>("LoadableTournamentModel");
    // Campaigns that run a season pass.
    Game::Battlepass::BattlepassInstaller::RegisterTypes();
    JsonPolymorphBuilder::Register<LoadableBattlepassConfig>(
        "Game.LoadableContent.LoadableBattlepassConfig, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LoadableBattlepassRecord>(
        "Game.LoadableContent.LoadableBattlepassRecord, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LoadableBattlepassProfile>(
        "Game.LoadableContent.LoadableBattlepassProfile, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<CalendarBattlepassTiming>(
        "Game.LoadableContent.CalendarBattlepassTiming, Game.LoadableContent", JsonPolymorphAttribute());
    // The pass's timer is looked up by the key of its timing, so this key must stay the one the
    // timing class declares. The lambda passes its three arguments on by move, and each call makes
    // a new timer.
    Game::Battlepass::BattlepassTimers::Register(
        CalendarBattlepassTiming::Timer, [](auto config, auto record, auto params) {
            return std::make_shared<CalendarBattlepassTimer>(std::move(config), std::move(record),
                                                             std::move(params));
        });
    Game::ExportedContent::ContentFactory::RegisterRecord<LoadableBattlepassRecord>(
        "LoadableBattlepassRecord");
    Game::ExportedContent::ContentFactory::RegisterModel<LoadableBattlepassModel>("LoadableBattlepassModel");
    // Campaigns that run an offer.
    JsonPolymorphBuilder::Register<LoadableOfferConfig>(
        "Game.LoadableContent.LoadableOfferConfig, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LoadableOfferRecord>(
        "Game.LoadableContent.LoadableOfferRecord, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LoadableOfferProfile>(
        "Game.LoadableContent.LoadableOfferProfile, Game.LoadableContent", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<CalendarOfferTiming>(
        "Game.LoadableContent.CalendarOfferTiming, Game.LoadableContent", JsonPolymorphAttribute());
    // Offers have a second timing beside the calendar one, and each needs its own tag to be read
    // from a config.
    JsonPolymorphBuilder::Register<DailyOfferTiming>(
        "Game.LoadableContent.DailyOfferTiming, Game.LoadableContent", JsonPolymorphAttribute());
    Game::ExportedContent::ContentFactory::RegisterRecord<LoadableOfferRecord>("LoadableOfferRecord");
    Game::ExportedContent::ContentFactory::RegisterModel<LoadableOfferModel>("LoadableOfferModel");
}

void LCInstaller::InstallBindings(Engine::Container::Container& container) {
    // Comes first because the NonLazy bindings below are created without waiting for a request,
    // and may then need the registered types.
    RegisterTypes();
    container.Bind<LCLoader>().AsSingle();
    container.Bind<LCTracker>().AsSingle();
    // Nothing in this function asks for the offer timers, so NonLazy is what makes sure they come
    // into being.
    container.Bind<LoadableOfferTimers>().AsSingle().NonLazy();
    // Both contracts lead to one manager: whoever asks for injection providers gets the same
    // object, with the same models, as whoever asks for LCManager.
    container.Bind<LCManager, Core::Interface::UI::IInjectionProvider>().To<LCManager>().AsSingle().NonLazy();
}

LCSettingsInstaller LCSettingsInstaller::FromAssets() {
    // The asset is read here, when the installer is made, and not when it is installed; a later
    // change to the asset does not reach this installer.
    return LCSettingsInstaller(
        Engine::Assets::ReadSettings("LoadableContent/LCSettings", "[LC]", false, LCSettings{},
                                     [](const std::string& text) { return LCSettings::FromJson(text); }));
}

void LCSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // The first binding wins, so settings meant to replace the asset's must be bound before this
    // installer runs.
    container.Bind<LCSettings>().IfNotBound().FromInstance(_settings);
}

}  // namespace Game::LoadableContent
