#include "Game/Quillon/Data/QuillonJsonTypes.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Config/SlowdownTrickConfig.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/StatsRecord.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicData.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanicData.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanicData.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerData.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerData.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersGoal.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicData.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotGoal.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicData.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

namespace Game::Quillon {

void QuillonJsonTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<EarlyWinRule>("Game.Quillon.EarlyWinRule, Game.Quillon",
                                                     JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<EarlyWinFullFillRule>(
            "Game.Quillon.EarlyWinFullFillRule, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<AdPlaceLockMechanicData>(
            "Game.Quillon.AdPlaceLockMechanicData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CompetitorBotData>("Game.Quillon.CompetitorBotData, Game.Quillon",
                                                          JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CompetitorSpawnerData>(
            "Game.Quillon.CompetitorSpawnerData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<HatchSpawnerData>("Game.Quillon.HatchSpawnerData, Game.Quillon",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<MosquitoBotData>("Game.Quillon.MosquitoBotData, Game.Quillon",
                                                        JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<MosquitoSpawnerData>("Game.Quillon.MosquitoSpawnerData, Game.Quillon",
                                                            JsonPolymorphAttribute());
        // Stored documents name the piece by the editor's class name.
        JsonPolymorphBuilder::Register<PlayerMechanicData>(
            "Game.Quillon.PlayerMechanicData, Game.Quillon",
            JsonPolymorphAttribute("PlayerControllerMechanicData"));
        JsonPolymorphBuilder::Register<SprinklerBotData>("Game.Quillon.SprinklerBotData, Game.Quillon",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<SprinklerSpawnerData>(
            "Game.Quillon.SprinklerSpawnerData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TankBotData>("Game.Quillon.TankBotData, Game.Quillon",
                                                    JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<SprinklerBotGoal>("Game.Quillon.SprinklerBotGoal, Game.Quillon",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<MosquitoBotGoal>("Game.Quillon.MosquitoBotGoal, Game.Quillon",
                                                        JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CompetitorBotGoal>("Game.Quillon.CompetitorBotGoal, Game.Quillon",
                                                          JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<LevelData>("Game.Quillon.LevelData, Game.Quillon");
        JsonPolymorphBuilder::Register<SpeedUpMechanicData>("Game.Quillon.SpeedUpMechanicData, Game.Quillon",
                                                            JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<StopBlockersMechanicData>(
            "Game.Quillon.StopBlockersMechanicData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<PaintBucketMechanicData>(
            "Game.Quillon.PaintBucketMechanicData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CoinMechanicData>("Game.Quillon.CoinMechanicData, Game.Quillon",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<DecorationMechanicData>(
            "Game.Quillon.DecorationMechanicData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TeleportMechanicData>(
            "Game.Quillon.TeleportMechanicData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CherrySpawnerData>("Game.Quillon.CherrySpawnerData, Game.Quillon",
                                                          JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<SpeedUpGoal>("Game.Quillon.SpeedUpGoal, Game.Quillon",
                                                    JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<StopBlockersGoal>("Game.Quillon.StopBlockersGoal, Game.Quillon",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<PaintBucketGoal>("Game.Quillon.PaintBucketGoal, Game.Quillon",
                                                        JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CatwalkMechanicData>("Game.Quillon.CatwalkMechanicData, Game.Quillon",
                                                            JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CherryMechanicData>("Game.Quillon.CherryMechanicData, Game.Quillon",
                                                           JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<FillGoal>("Game.Quillon.FillGoal, Game.Quillon",
                                                 JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<EnemiesKilledGoal>("Game.Quillon.EnemiesKilledGoal, Game.Quillon",
                                                          JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<BoxGoal>("Game.Quillon.BoxGoal, Game.Quillon",
                                                JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CarpetGoal>("Game.Quillon.CarpetGoal, Game.Quillon",
                                                   JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CherryGoal>("Game.Quillon.CherryGoal, Game.Quillon",
                                                   JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<StatsRecord>("Game.Quillon.StatsRecord, Game.Quillon",
                                                    JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<StopBotMechanicData>("Game.Quillon.StopBotMechanicData, Game.Quillon",
                                                            JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<AdFieldSlowerMechanicData>(
            "Game.Quillon.AdFieldSlowerMechanicData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CarpetMechanicData>("Game.Quillon.CarpetMechanicData, Game.Quillon",
                                                           JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<BoxMechanicData>("Game.Quillon.BoxMechanicData, Game.Quillon",
                                                        JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<StopBotGoal>("Game.Quillon.StopBotGoal, Game.Quillon",
                                                    JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<SlowdownTrickConfig>("Game.Quillon.SlowdownTrickConfig, Game.Quillon",
                                                            JsonPolymorphAttribute());
    });
}

}  // namespace Game::Quillon
