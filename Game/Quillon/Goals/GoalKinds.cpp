#include "Game/Quillon/Goals/GoalKinds.h"

#include <mutex>

#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Mechanics/Booster/BoosterKindGoalController.h"
#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoalController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicGoalController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersGoal.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotGoal.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"

namespace Game::Quillon {

void GoalKinds::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        GoalControllerFactory::Register<FillGoal, FillGoalController>();
        GoalControllerFactory::Register<EnemiesKilledGoal, EnemiesKilledGoalController>();
        GoalControllerFactory::Register<SprinklerBotGoal,
                                        BotKindGoalController<SprinklerBot, SprinklerBotGoal>>();
        GoalControllerFactory::Register<MosquitoBotGoal,
                                        BotKindGoalController<MosquitoBot, MosquitoBotGoal>>();
        GoalControllerFactory::Register<CompetitorBotGoal,
                                        BotKindGoalController<CompetitorBot, CompetitorBotGoal>>();
        GoalControllerFactory::Register<CherryGoal, CherryGoalController>();
        GoalControllerFactory::Register<SpeedUpGoal,
                                        BoosterKindGoalController<SpeedUpMechanic, SpeedUpGoal>>();
        GoalControllerFactory::Register<PaintBucketGoal,
                                        BoosterKindGoalController<PaintBucketMechanic, PaintBucketGoal>>();
        GoalControllerFactory::Register<StopBlockersGoal,
                                        BoosterKindGoalController<StopBlockersMechanic, StopBlockersGoal>>();
        GoalControllerFactory::Register<StopBotGoal,
                                        BoosterKindGoalController<StopBotMechanic, StopBotGoal>>();
        GoalControllerFactory::Register<BoxGoal, DurableMechanicGoalController<BoxMechanic, BoxGoal>>();
        GoalControllerFactory::Register<CarpetGoal,
                                        DurableMechanicGoalController<CarpetMechanic, CarpetGoal>>();
    });
}

}  // namespace Game::Quillon
