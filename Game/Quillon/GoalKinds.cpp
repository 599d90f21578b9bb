#include "Game/Quillon/GoalKinds.h"

#include <mutex>
#include <string>
#include <typeinfo>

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
#include "Game/Quillon/GoalViewTemplates.h"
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

namespace {

enum class GoalLook { Fill, Simple, Bar };

const char* TemplateOf(GoalLook look) {
    switch (look) {
        case GoalLook::Fill:
            return GoalViewTemplates::FillGoalView;
        case GoalLook::Bar:
            return GoalViewTemplates::BarGoalView;
        case GoalLook::Simple:
            break;
    }
    return GoalViewTemplates::SimpleGoalView;
}

// The fill goal shows its share on a bar. The goals of one bot kind or one booster kind show
// "counted/target" over a bar; the other countable goals the number left. Both countable looks
// are the landing anchors of their flights. The description is the localization key of the
// goal's line in words, "core.goal." and the kind's stored name (GoalDescription).
template <class TGoal>
GoalDescriptor Describe(const char* name, const char* title, const char* kind,
                        GoalLook look = GoalLook::Simple) {
    auto config = std::make_shared<GoalConfigOf<TGoal>>(title, std::string("core.goal.") + kind);
    config->SetTemplate(Core::Common::TemplateReference(TemplateOf(look)));
    config->SetIcon(GoalViewTemplates::Icon(typeid(TGoal)));
    return {name, std::move(config)};
}

}  // namespace

std::shared_ptr<GoalsConfig> GoalKinds::DefaultConfig() {
    return std::make_shared<GoalsConfig>(std::vector<GoalDescriptor>{
        Describe<FillGoal>("FillGoalDescriptor", "Clean the board", "FillGoal", GoalLook::Fill),
        Describe<EnemiesKilledGoal>("EnemiesKilledGoalDescriptor", "Catch the bots", "EnemiesKilledGoal"),
        Describe<SprinklerBotGoal>("SprinklerBotGoalDescriptor", "Catch the sprinklers", "SprinklerBotGoal",
                                   GoalLook::Bar),
        Describe<MosquitoBotGoal>("MosquitoBotGoalDescriptor", "Catch the mosquitoes", "MosquitoBotGoal",
                                  GoalLook::Bar),
        Describe<CompetitorBotGoal>("CompetitorBotGoalDescriptor", "Catch the competitors",
                                    "CompetitorBotGoal", GoalLook::Bar),
        Describe<CherryGoal>("CherryGoalDescriptor", "Collect the cherries", "CherryGoal"),
        Describe<SpeedUpGoal>("SpeedUpGoalDescriptor", "Use the speed-up", "SpeedUpGoal", GoalLook::Bar),
        Describe<PaintBucketGoal>("PaintBucketGoalDescriptor", "Use the paint bucket", "PaintBucketGoal",
                                  GoalLook::Bar),
        Describe<StopBlockersGoal>("StopBlockersGoalDescriptor", "Stop the blockers", "StopBlockersGoal",
                                   GoalLook::Bar),
        Describe<StopBotGoal>("StopBotGoalDescriptor", "Freeze the bots", "StopBotGoal", GoalLook::Bar),
        Describe<BoxGoal>("BoxGoalDescriptor", "Boxes", "BoxGoal"),
        Describe<CarpetGoal>("CarpetGoalDescriptor", "Carpets", "CarpetGoal"),
    });
}

}  // namespace Game::Quillon
