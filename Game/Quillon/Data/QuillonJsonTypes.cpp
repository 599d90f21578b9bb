/*
 * Registers the polymorphic classes under their type names, once per process. LevelFile calls it
 * before reading and before writing, and the version 2 migrator before it serializes a rule, so
 * each of them can run first.
 */
#include "Game/Quillon/Data/QuillonJsonTypes.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Config/SlowdownTrickConfig.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/StatsRecord.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Mechanics/MechanicKinds.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

namespace Game::Quillon {

void QuillonJsonTypes::Register() {
    // Concurrent callers wait until the first has finished, so none goes on with a half-filled
    // registry. If the registration throws, the flag stays unset and the next call runs it again.
    static std::once_flag once;
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        // The level's own classes; each mechanic kind registers what it stores.
        JsonPolymorphBuilder::Register<LevelData>("Game.Quillon.LevelData, Game.Quillon");
        // LevelFile::Read refuses a rule whose class has no registered target, so a new early-win
        // rule must be added here before level documents can name it.
        JsonPolymorphBuilder::Register<EarlyWinRule>("Game.Quillon.EarlyWinRule, Game.Quillon",
                                                     JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<EarlyWinFullFillRule>(
            "Game.Quillon.EarlyWinFullFillRule, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<FillGoal>("Game.Quillon.FillGoal, Game.Quillon",
                                                 JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<EnemiesKilledGoal>("Game.Quillon.EnemiesKilledGoal, Game.Quillon",
                                                          JsonPolymorphAttribute());
        // A player profile record, not level content; it shares this single registration pass.
        JsonPolymorphBuilder::Register<StatsRecord>("Game.Quillon.StatsRecord, Game.Quillon",
                                                    JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<SlowdownTrickConfig>("Game.Quillon.SlowdownTrickConfig, Game.Quillon",
                                                            JsonPolymorphAttribute());
        MechanicKinds::RegisterTypes();
    });
}

}  // namespace Game::Quillon
