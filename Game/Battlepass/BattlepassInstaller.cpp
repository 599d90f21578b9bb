/*
 * Wires the season pass into the container and makes its classes known to the JSON layer.
 * InstallBindings registers the types first and then binds factory, tracker and manager, so the
 * types are known before the manager is built. BattlepassSettingsInstaller separately supplies the
 * catalog that the manager reads its built-in passes from.
 */
#include "Game/Battlepass/BattlepassInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Items/ItemRequirements.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/UI/Injection/InjectionData.h"
#include "Engine/Container/Container.h"
#include "Game/Battlepass/BattlepassAdmin.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassFactory.h"
#include "Game/Battlepass/BattlepassManager.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Battlepass/BattlepassRequirements.h"
#include "Game/Battlepass/BattlepassTracker.h"
#include "Game/Battlepass/TriggerBattlepassController.h"
#include "Game/Offers/OffersInstaller.h"

namespace Game::Battlepass {

namespace {

// Registers T under the given name with a default attribute. The name is a plain string that the
// compiler can't check against T, so the two have to be kept in step by hand.
template <class T>
void Register(const char* name) {
    Core::Json::JsonPolymorphBuilder::Register<T>(name, Core::Json::JsonPolymorphAttribute());
}

}  // namespace

void BattlepassInstaller::RegisterTypes() {
    // The offer types are registered here as well, because a pass segment carries an offer config
    // and a host that calls just RegisterTypes needs both sets.
    Game::Offers::OffersInstaller::RegisterTypes();
    Register<BattlepassProfile>("Game.Battlepass.BattlepassProfile, Game.Battlepass");
    Register<BattlepassRecord>("Game.Battlepass.BattlepassRecord, Game.Battlepass");
    Register<BattlepassData>("Game.Battlepass.BattlepassData, Game.Battlepass");
    Register<DurationBattlepassTiming>("Game.Battlepass.DurationBattlepassTiming, Game.Battlepass");
    Register<BattlepassRewardConfig>("Game.Battlepass.BattlepassRewardConfig, Game.Battlepass");
    Register<BattlepassSegment>("Game.Battlepass.BattlepassSegment, Game.Battlepass");
    Register<BattlepassBalance>("Game.Battlepass.BattlepassBalance, Game.Battlepass");
    Register<BattlepassVisual>("Game.Battlepass.BattlepassVisual, Game.Battlepass");
    Register<BattlepassConfig>("Game.Battlepass.BattlepassConfig, Game.Battlepass");
    Register<TriggerBattlepassSettings>("Game.Battlepass.TriggerBattlepassSettings, Game.Battlepass");
    BattlepassRequirementChecker::Register();
    // A paid line asks whether its pass item is held.
    Core::Items::ItemHeldChecker::Register();
    // The visual's views for other hosts' roots (the shop's pass button).
    Core::UI::InjectionData::RegisterType();
}

void BattlepassInstaller::BindCheats(Engine::Container::Container& project) {
    project.Bind<Core::Admin::ICheatProvider, BattlepassAdmin>().To<BattlepassAdmin>().AsSingle();
}

void BattlepassInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    container.Bind<BattlepassFactory>().AsSingle();
    container.Bind<BattlepassTracker>().AsSingle();
    // The manager is created without waiting for a request. It has to exist before the game leaves
    // its boot state, as that change is what starts the catalog's passes.
    container.Bind<BattlepassManager, Core::Interface::UI::IInjectionProvider, IBattlepassRuns>()
        .To<BattlepassManager>()
        .AsSingle()
        .NonLazy();
}

// A null catalog becomes an empty one, so the instance bound later is never null.
BattlepassSettingsInstaller::BattlepassSettingsInstaller(std::shared_ptr<BattlepassCatalog> catalog)
    : _catalog(catalog ? std::move(catalog) : std::make_shared<BattlepassCatalog>()) {}

void BattlepassSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<BattlepassCatalog>().IfNotBound().FromInstance(_catalog);
}

}  // namespace Game::Battlepass
