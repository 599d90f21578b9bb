/*
 * Builds one kind record for two mechanics, the sprinkler bot and the spawner that makes it. Each
 * has its own stored record, drawing and controller, while the goal and the bot configuration
 * concern the bot alone. The bot joins the level as a moving kind although its speed is 0, and the
 * spawner joins as a still one.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerData.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The sprinkler bots, which stand and wet the floor around them, and their pads.
MechanicKind SprinklerKind() {
    using Game::Interface::Quillon::HighlightType;
    MechanicKind kind("Sprinkler");
    // Both records are stored, so a level can hold a sprinkler from the start or a spawner that
    // makes one later.
    kind.Stores<SprinklerBotData>("Game.Quillon.SprinklerBotData, Game.Quillon",
                                  Core::Json::JsonPolymorphAttribute())
        .Stores<SprinklerSpawnerData>("Game.Quillon.SprinklerSpawnerData, Game.Quillon",
                                      Core::Json::JsonPolymorphAttribute())
        .Goal<SprinklerBotGoal, BotKindGoalController<SprinklerBot, SprinklerBotGoal>>(
            "Game.Quillon.SprinklerBotGoal, Game.Quillon")
        .Bot(BotConfig{"SprinklerBot", 20.f, HighlightType::Bot, BotMovementType::Idle,
                       BotCollisionType::Solid})
        .Drawn<SprinklerBot>()
        .Drawn<SprinklerSpawner>()
        .Binds([](Container& container, const MechanicKindSettings& settings) {
            // The bot binding also takes the bot configurations from the settings; the spawner
            // binding needs only the container.
            BindBot<SprinklerBotController>(container, settings.botConfigs);
            BindSpawner<SprinklerSpawnerController>(container);
        })
        // Bots freeze for a revive.
        .JoinsMoving<SprinklerBot, SprinklerBotController>(MechanicControllerFlags::ReviveFreeze)
        .JoinsStill<SprinklerSpawner, SprinklerSpawnerController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
