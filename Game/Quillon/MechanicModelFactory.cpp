#include "Game/Quillon/MechanicModelFactory.h"

#include "Game/Quillon/CherrySpawnerData.h"
#include "Game/Quillon/CoinMechanicData.h"
#include "Game/Quillon/CompetitorBotData.h"
#include "Game/Quillon/CompetitorSpawnerData.h"
#include "Game/Quillon/DecorationMechanicData.h"
#include "Game/Quillon/HatchSpawnerData.h"
#include "Game/Quillon/MosquitoBotData.h"
#include "Game/Quillon/MosquitoSpawnerData.h"
#include "Game/Quillon/PaintBucketMechanicData.h"
#include "Game/Quillon/PlayerMechanicData.h"
#include "Game/Quillon/SpeedUpMechanicData.h"
#include "Game/Quillon/SprinklerBotData.h"
#include "Game/Quillon/SprinklerSpawnerData.h"
#include "Game/Quillon/StopBlockersMechanicData.h"
#include "Game/Quillon/TankBotData.h"
#include "Game/Quillon/TeleportMechanicData.h"

namespace Game::Quillon {

MechanicModelFactory MechanicModelFactory::Default() {
    MechanicModelFactory factory;
    factory.Register<PlayerMechanicData>();
    factory.Register<CoinMechanicData>();
    factory.Register<DecorationMechanicData>();
    factory.Register<PaintBucketMechanicData>();
    factory.Register<SpeedUpMechanicData>();
    factory.Register<StopBlockersMechanicData>();
    factory.Register<TeleportMechanicData>();
    factory.Register<CompetitorBotData>();
    factory.Register<MosquitoBotData>();
    factory.Register<SprinklerBotData>();
    factory.Register<TankBotData>();
    factory.Register<CompetitorSpawnerData>();
    factory.Register<HatchSpawnerData>();
    factory.Register<MosquitoSpawnerData>();
    factory.Register<SprinklerSpawnerData>();
    factory.RegisterExternal<CherrySpawnerData>();
    return factory;
}

MechanicModelFactory::CellMechanicPtr MechanicModelFactory::Create(const MechanicData& data) const {
    auto it = _cell.find(std::type_index(typeid(data)));
    return it == _cell.end() ? nullptr : it->second(data);
}

MechanicModelFactory::ExternalModel MechanicModelFactory::CreateExternal(
    const ExternalMechanicData& data, Engine::Scene::Vec2Int origin) const {
    auto it = _external.find(std::type_index(typeid(data)));
    return it == _external.end() ? ExternalModel{} : it->second(data, origin);
}

}  // namespace Game::Quillon
