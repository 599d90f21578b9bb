/*
 * Fills GoalControllerFactory with the pairing of each stored goal class and the controller class
 * that runs it. Some goals have a controller of their own, while bot, booster and durable mechanic
 * goals share templates that take the class to watch and the goal class. The work runs once per
 * process, however many callers ask for it.
 */
#include "Game/Quillon/GoalKinds.h"

#include <mutex>

#include "Game/Quillon/BoosterKindGoalController.h"
#include "Game/Quillon/BoxGoal.h"
#include "Game/Quillon/BoxMechanic.h"
#include "Game/Quillon/CarpetGoal.h"
#include "Game/Quillon/CarpetMechanic.h"
#include "Game/Quillon/CherryGoalController.h"
#include "Game/Quillon/CompetitorBot.h"
#include "Game/Quillon/CompetitorBotGoal.h"
#include "Game/Quillon/DurableMechanicGoalController.h"
#include "Game/Quillon/FillGoalController.h"
#include "Game/Quillon/GoalControllerFactory.h"
#include "Game/Quillon/KillGoalControllers.h"
#include "Game/Quillon/MosquitoBot.h"
#include "Game/Quillon/MosquitoBotGoal.h"
#include "Game/Quillon/PaintBucketGoal.h"
#include "Game/Quillon/PaintBucketMechanic.h"
#include "Game/Quillon/SpeedUpGoal.h"
#include "Game/Quillon/SpeedUpMechanic.h"
#include "Game/Quillon/SprinklerBot.h"
#include "Game/Quillon/SprinklerBotGoal.h"
#include "Game/Quillon/StopBlockersGoal.h"
#include "Game/Quillon/StopBlockersMechanic.h"
#include "Game/Quillon/StopBotGoal.h"
#include "Game/Quillon/StopBotMechanic.h"

namespace Game::Quillon {

void GoalKinds::Register() {
    static std::once_flag once;
    // Concurrent callers wait here until the table is filled, and a throw leaves the flag unset so
    // that the next call tries again. Nothing run inside the lambda may call Register, since it
    // would wait on its own flag.
    std::call_once(once, [] {
        GoalControllerFactory::Register<FillGoal, FillGoalController>();
        GoalControllerFactory::Register<EnemiesKilledGoal, EnemiesKilledGoalController>();
        // The goal class appears twice, as the registration key and as the controller's last
        // argument; the two must stay the same.
        GoalControllerFactory::Register<SprinklerBotGoal,
                                        BotKindGoalController<SprinklerBot, SprinklerBotGoal>>();
        GoalControllerFactory::Register<MosquitoBotGoal,
                                        BotKindGoalController<MosquitoBot, MosquitoBotGoal>>();
        GoalControllerFactory::Register<CompetitorBotGoal,
                                        BotKindGoalController<CompetitorBot, CompetitorBotGoal>>();
        GoalControllerFactory::Register<CherryGoal, CherryGoalController>();
        // The booster goals follow the same pattern, with a mechanic class in place of the bot
        // class.
        GoalControllerFactory::Register<SpeedUpGoal,
                                        BoosterKindGoalController<SpeedUpMechanic, SpeedUpGoal>>();
        GoalControllerFactory::Register<PaintBucketGoal,
                                        BoosterKindGoalController<PaintBucketMechanic, PaintBucketGoal>>();
        GoalControllerFactory::Register<StopBlockersGoal,
                                        BoosterKindGoalController<StopBlockersMechanic, StopBlockersGoal>>();
        GoalControllerFactory::Register<StopBotGoal,
                                        BoosterKindGoalController<StopBotMechanic, StopBotGoal>>();
        // These mechanics use the durable controller instead of the booster one.
        GoalControllerFactory::Register<BoxGoal, DurableMechanicGoalController<BoxMechanic, BoxGoal>>();
        GoalControllerFactory::Register<CarpetGoal,
                                        DurableMechanicGoalController<CarpetMechanic, CarpetGoal>>();
    });
}

}  // namespace Game::Quillon
