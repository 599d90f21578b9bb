#include "Game/Quillon/QuillonJsonTypes.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/AdPlaceLockMechanicData.h"
#include "Game/Quillon/CherryGoal.h"
#include "Game/Quillon/CherrySpawnerData.h"
#include "Game/Quillon/CoinMechanicData.h"
#include "Game/Quillon/DecorationMechanicData.h"
#include "Game/Quillon/EarlyWinFullFillRule.h"
#include "Game/Quillon/EarlyWinRule.h"
#include "Game/Quillon/LevelData.h"
#include "Game/Quillon/PaintBucketGoal.h"
#include "Game/Quillon/PaintBucketMechanicData.h"
#include "Game/Quillon/SpeedUpGoal.h"
#include "Game/Quillon/SpeedUpMechanicData.h"
#include "Game/Quillon/StopBlockersGoal.h"
#include "Game/Quillon/StopBlockersMechanicData.h"
#include "Game/Quillon/TeleportMechanicData.h"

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
        JsonPolymorphBuilder::Register<CherryGoal>("Game.Quillon.CherryGoal, Game.Quillon",
                                                   JsonPolymorphAttribute());
    });
}

}  // namespace Game::Quillon
