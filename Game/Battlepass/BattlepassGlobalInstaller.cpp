/*
 * Sets up the game's pass in two steps: it registers the JSON types, requirement checks and offer
 * types, then binds the manager, offer types and notification producer in the container. The types
 * are registered before any binding is made.
 */
#include "Game/Battlepass/BattlepassGlobalInstaller.h"

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Battlepass/BattlepassGlobalConfig.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassGlobalRequirements.h"
#include "Game/Battlepass/BattlepassInstaller.h"
#include "Game/Battlepass/BattlepassNotificationProducer.h"
#include "Game/Battlepass/BattlepassOffer.h"

namespace Game::Battlepass {

void BattlepassGlobalInstaller::RegisterTypes() {
    // The shared battlepass types come from the plain installer; the calls below add the game's
    // own.
    BattlepassInstaller::RegisterTypes();
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<BattlepassGlobalConfig>(
        "Game.Battlepass.BattlepassGlobalConfig, Game.Battlepass", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<BattlepassGlobalVisual>(
        "Game.Battlepass.BattlepassGlobalVisual, Game.Battlepass", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<BattlepassGlobalData>(
        "Game.Battlepass.BattlepassGlobalData, Game.Battlepass", JsonPolymorphAttribute());
    BattlepassGlobalRequirementChecker::Register();
    BattlepassOfferTypes::RegisterTypes();
}

void BattlepassGlobalInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // Both contracts must resolve to one instance: the model registers itself with the manager,
    // and a separate widget provider would never learn of it.
    container.Bind<BattlepassGlobalManager, Game::Interface::GameFlow::IWidgetProvider>()
        .To<BattlepassGlobalManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<BattlepassOfferTypes>().AsSingle().NonLazy();
    // Without NonLazy, unlike the bindings above, the producer is not asked for up front.
    container.Bind<Core::Interface::Notifications::INotificationProducer, BattlepassNotificationProducer>()
        .To<BattlepassNotificationProducer>()
        .AsSingle();
}

}  // namespace Game::Battlepass
