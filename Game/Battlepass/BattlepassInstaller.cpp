#include "Game/Battlepass/BattlepassInstaller.h"

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Offers/OffersInstaller.h"

namespace Game::Battlepass {

namespace {

template <class T>
void Register(const char* name) {
    Core::Json::JsonPolymorphBuilder::Register<T>(name, Core::Json::JsonPolymorphAttribute());
}

}  // namespace

void BattlepassInstaller::RegisterTypes() {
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
}

void BattlepassInstaller::InstallBindings(Engine::Container::Container&) {
    RegisterTypes();
}

}  // namespace Game::Battlepass
