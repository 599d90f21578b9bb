/*
 * Builds the default goal configuration, tying each goal type to a look, a title, a description
 * key and an icon. DefaultConfig lists the goals, Describe turns each entry into a descriptor, and
 * TemplateOf maps its look to a template name. Those names only resolve to objects once
 * GoalViewTemplates::Register has run, since they are the keys it registers the builders under.
 */
#include "Game/Quillon/UI/Hud/GoalLooks.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalConfig.h"
#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketGoal.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersGoal.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotGoal.h"
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"

namespace Game::Quillon {

namespace {

// Simple is the default of Describe, so an entry that names no look gets the plain number.
enum class GoalLook { Fill, Simple, Bar };

// The switch has no default label, so a compiler with switch warnings on can point out a look
// added without a case. Simple, and any value outside the enumeration, ends at the last return.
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
    // For the kind "CherryGoal" the key becomes "core.goal.CherryGoal"; kind is passed separately
    // from name and title, so renaming a descriptor leaves its key alone.
    auto config = std::make_shared<GoalConfigOf<TGoal>>(title, std::string("core.goal.") + kind);
    config->SetTemplate(Core::Common::TemplateReference(TemplateOf(look)));
    // Keyed by the goal type, so configurations built by separate calls share one sprite per kind.
    config->SetIcon(GoalViewTemplates::Icon(typeid(TGoal)));
    return {name, std::move(config)};
}

}  // namespace

// Each call builds new config objects. A new goal kind needs an entry here, and a branch in
// GoalViewTemplates::Icon unless the fallback star will do.
std::shared_ptr<GoalsConfig> GoalLooks::DefaultConfig() {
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
