/*
 * Makes the campaign's classes known by name and binds the objects that serve it in the container.
 * InstallBindings registers the types first, so they are known before anything it binds is
 * created. The cheats have their own entry point, which InstallBindings does not call.
 */
#include "Game/Winstreak/WinstreakInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"
#include "Game/Winstreak/WinstreakCheatProvider.h"
#include "Game/Winstreak/WinstreakConfig.h"
#include "Game/Winstreak/WinstreakManager.h"
#include "Game/Winstreak/WinstreakModel.h"
#include "Game/Winstreak/WinstreakNotificationProducer.h"
#include "Game/Winstreak/WinstreakRecord.h"

namespace Game::Winstreak {

void WinstreakInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // These strings are type names written in serialized data, so they stay fixed even if a C++
    // class is renamed or moved.
    JsonPolymorphBuilder::Register<LoadableWinstreakConfig>(
        "Game.Winstreak.LoadableWinstreakConfig, Game.Winstreak", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<WinstreakProfile>("Game.Winstreak.WinstreakProfile, Game.Winstreak",
                                                     JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LoadableWinstreakRecord>(
        "Game.Winstreak.LoadableWinstreakRecord, Game.Winstreak", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<WinstreakRecord>("Game.Winstreak.WinstreakRecord, Game.Winstreak",
                                                    JsonPolymorphAttribute());
    // The same names are returned by RecordType and ModelType of LoadableWinstreakConfig; a
    // mismatch would leave the campaign without its record or model.
    Game::ExportedContent::ContentFactory::RegisterRecord<LoadableWinstreakRecord>("LoadableWinstreakRecord");
    Game::ExportedContent::ContentFactory::RegisterModel<WinstreakModel>("WinstreakModel");
}

void WinstreakInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // Both contracts resolve to one instance, so the HUD asks the very manager that the model
    // hands itself to. NonLazy creates it without waiting for a first request.
    container.Bind<WinstreakManager, Game::Interface::GameFlow::IWidgetProvider>()
        .To<WinstreakManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Interface::Notifications::INotificationProducer, WinstreakNotificationProducer>()
        .To<WinstreakNotificationProducer>()
        .AsSingle();
}

void WinstreakInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<Core::Admin::ICheatProvider, WinstreakCheatProvider>()
        .To<WinstreakCheatProvider>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Winstreak
