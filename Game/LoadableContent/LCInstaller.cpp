#include "Game/LoadableContent/LCInstaller.h"

#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/LoadableContent/LCLoader.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/LoadableContent/LCProfile.h"
#include "Game/LoadableContent/LCRequirements.h"
#include "Game/LoadableContent/LCTracker.h"
#include "Game/LoadableContent/LoadableTournament.h"
#include "Game/LoadableContent/LoadableTournamentModel.h"
#include "Game/Tournaments/TournamentInstaller.h"

namespace Game::LoadableContent {

void LCInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<LCProfile>("Game.LoadableContent.LCProfile, Game.LoadableContent",
                                              JsonPolymorphAttribute());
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
    Game::ExportedContent::ContentFactory::RegisterModel<LoadableTournamentModel>("LoadableTournamentModel");
}

void LCInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    container.Bind<LCLoader>().AsSingle();
    container.Bind<LCTracker>().AsSingle();
    container.Bind<LCManager, Core::Interface::UI::IInjectionProvider>().To<LCManager>().AsSingle().NonLazy();
}

LCSettingsInstaller LCSettingsInstaller::FromAssets() {
    return LCSettingsInstaller(
        Engine::Assets::ReadSettings("LoadableContent/LCSettings", "[LC]", false, LCSettings{},
                                     [](const std::string& text) { return LCSettings::FromJson(text); }));
}

void LCSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<LCSettings>().IfNotBound().FromInstance(_settings);
}

}  // namespace Game::LoadableContent
