/*
 * Builds the description of the competitor kind in one chain: stored forms, kill goal, bot config,
 * views, container bindings and the controllers that join the level. The bot and its spawner are
 * registered side by side but differ in role: the bot joins as a moving mechanic with a revive
 * flag, the spawner as a still one without it. The lambda given to Binds receives the container
 * and settings as arguments and captures nothing.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawner.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The competitor bots, which fill the floor with their own colour, and their pads.
MechanicKind CompetitorKind() {
    using Game::Interface::Quillon::HighlightType;
    MechanicKind kind("Competitor");
    // Each data class is registered under a fixed string, so renaming the C++ class leaves the
    // string as it is.
    kind.Stores<CompetitorBotData>("Game.Quillon.CompetitorBotData, Game.Quillon",
                                   Core::Json::JsonPolymorphAttribute())
        .Stores<CompetitorSpawnerData>("Game.Quillon.CompetitorSpawnerData, Game.Quillon",
                                       Core::Json::JsonPolymorphAttribute())
        .Goal<CompetitorBotGoal, BotKindGoalController<CompetitorBot, CompetitorBotGoal>>(
            "Game.Quillon.CompetitorBotGoal, Game.Quillon")
        .Bot(BotConfig{"CompetitorBot", 20.f, HighlightType::Bot, BotMovementType::Filler,
                       BotCollisionType::Suicide})
        .Drawn<CompetitorBot>()
        .Drawn<CompetitorSpawner>()
        .Binds([](Container& container, const MechanicKindSettings& settings) {
            // Just the bot's binding is given the bot configs; the spawner's takes the container
            // alone.
            BindBot<CompetitorBotController>(container, settings.botConfigs);
            BindSpawner<CompetitorSpawnerController>(container);
        })
        // Bots freeze for a revive.
        .JoinsMoving<CompetitorBot, CompetitorBotController>(MechanicControllerFlags::ReviveFreeze)
        .JoinsStill<CompetitorSpawner, CompetitorSpawnerController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
