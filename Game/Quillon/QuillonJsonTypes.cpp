/*
 * Ties each C++ class to the type name it goes by in JSON, for the pieces, spawners, bots, goals,
 * rules and records of the game. A single call to Register makes all the entries by handing them
 * to the JSON polymorph builder, behind a once flag that is the only state kept here. The entries
 * do not refer to one another: each pairs a template argument with a literal name and, except for
 * LevelData, an attribute. A new class needs its include above and an entry of its own in the
 * list.
 */
#include "Game/Quillon/QuillonJsonTypes.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/AdFieldSlowerMechanicData.h"
#include "Game/Quillon/AdPlaceLockMechanicData.h"
#include "Game/Quillon/BoxGoal.h"
#include "Game/Quillon/BoxMechanicData.h"
#include "Game/Quillon/CarpetGoal.h"
#include "Game/Quillon/CarpetMechanicData.h"
#include "Game/Quillon/CatwalkMechanicData.h"
#include "Game/Quillon/CherryGoal.h"
#include "Game/Quillon/CherryMechanicData.h"
#include "Game/Quillon/CherrySpawnerData.h"
#include "Game/Quillon/CoinMechanicData.h"
#include "Game/Quillon/CompetitorBotData.h"
#include "Game/Quillon/CompetitorBotGoal.h"
#include "Game/Quillon/CompetitorSpawnerData.h"
#include "Game/Quillon/DecorationMechanicData.h"
#include "Game/Quillon/EarlyWinFullFillRule.h"
#include "Game/Quillon/EarlyWinRule.h"
#include "Game/Quillon/EnemiesKilledGoal.h"
#include "Game/Quillon/FillGoal.h"
#include "Game/Quillon/HatchSpawnerData.h"
#include "Game/Quillon/LevelData.h"
#include "Game/Quillon/MosquitoBotData.h"
#include "Game/Quillon/MosquitoBotGoal.h"
#include "Game/Quillon/MosquitoSpawnerData.h"
#include "Game/Quillon/PaintBucketGoal.h"
#include "Game/Quillon/PaintBucketMechanicData.h"
#include "Game/Quillon/PlayerMechanicData.h"
#include "Game/Quillon/SlowdownTrickConfig.h"
#include "Game/Quillon/SpeedUpGoal.h"
#include "Game/Quillon/SpeedUpMechanicData.h"
#include "Game/Quillon/SprinklerBotData.h"
#include "Game/Quillon/SprinklerBotGoal.h"
#include "Game/Quillon/SprinklerSpawnerData.h"
#include "Game/Quillon/StatsRecord.h"
#include "Game/Quillon/StopBlockersGoal.h"
#include "Game/Quillon/StopBlockersMechanicData.h"
#include "Game/Quillon/StopBotGoal.h"
#include "Game/Quillon/StopBotMechanicData.h"
#include "Game/Quillon/TankBotData.h"
#include "Game/Quillon/TeleportMechanicData.h"

namespace Game::Quillon {

// Can be called any number of times and from several threads: call_once lets one caller run the
// list and makes the others wait until it has finished, so none of them goes on with half of the
// entries made. Should an entry throw, the flag stays unset and the next call starts again from
// the first entry, repeating those that had already gone through.
void QuillonJsonTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        // The name is the C++ name with dots for the double colons, then a comma and the namespace
        // again: Game::Quillon::EarlyWinRule gives "Game.Quillon.EarlyWinRule, Game.Quillon". It
        // is a plain literal that the compiler does not compare with the class, so renaming the
        // class leaves the name as it was, and a slip in typing shows only at run time.
        JsonPolymorphBuilder::Register<EarlyWinRule>("Game.Quillon.EarlyWinRule, Game.Quillon",
                                                     JsonPolymorphAttribute());
        // Needs its own entry beside EarlyWinRule, because each call names exactly one class.
        JsonPolymorphBuilder::Register<EarlyWinFullFillRule>(
            "Game.Quillon.EarlyWinFullFillRule, Game.Quillon", JsonPolymorphAttribute());
        // An attribute made without arguments carries no name. PlayerMechanicData is the one entry
        // that passes a name to it, and is the pattern for a class that stored documents call
        // something else.
        JsonPolymorphBuilder::Register<AdPlaceLockMechanicData>(
            "Game.Quillon.AdPlaceLockMechanicData, Game.Quillon", JsonPolymorphAttribute());
        // A competitor takes three entries: the bot here, the spawner next, and the goal further
        // down with the other bot goals. The mosquito and the sprinkler are split in the same way,
        // so a change to one of these kinds usually concerns three places in the list.
        JsonPolymorphBuilder::Register<CompetitorBotData>("Game.Quillon.CompetitorBotData, Game.Quillon",
                                                          JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CompetitorSpawnerData>(
            "Game.Quillon.CompetitorSpawnerData, Game.Quillon", JsonPolymorphAttribute());
        // The hatch has a spawner entry only; no bot data and no goal carry its name in this list.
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
        // The tank has bot data only, with no spawner or goal under its name in this list.
        JsonPolymorphBuilder::Register<TankBotData>("Game.Quillon.TankBotData, Game.Quillon",
                                                    JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<SprinklerBotGoal>("Game.Quillon.SprinklerBotGoal, Game.Quillon",
                                                         JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<MosquitoBotGoal>("Game.Quillon.MosquitoBotGoal, Game.Quillon",
                                                        JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CompetitorBotGoal>("Game.Quillon.CompetitorBotGoal, Game.Quillon",
                                                          JsonPolymorphAttribute());
        // The one entry without an attribute, so it takes whatever the builder does when none is
        // given. Adding an empty JsonPolymorphAttribute here to match the neighbours would make a
        // different call, not a tidier one.
        JsonPolymorphBuilder::Register<LevelData>("Game.Quillon.LevelData, Game.Quillon");
        // A piece and its goal are separate entries that stand apart: SpeedUpMechanicData here,
        // SpeedUpGoal further down. StopBlockers, PaintBucket, StopBot, Carpet and Box are paired
        // in the same way.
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
        // Cherries have three entries as well: this spawner, the piece and the goal.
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
        // This goal and EnemiesKilledGoal have no mechanic data of the same name in the list,
        // unlike the goals of single pieces.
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
        // Covers the config only. The handler it points to through HandlerType is not a JSON type;
        // its kind is registered by QuillonInstaller::Register.
        JsonPolymorphBuilder::Register<SlowdownTrickConfig>("Game.Quillon.SlowdownTrickConfig, Game.Quillon",
                                                            JsonPolymorphAttribute());
    });
}

}  // namespace Game::Quillon
