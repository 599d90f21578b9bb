/*
 * Assembles the mosquito kind's registration: stored classes, kill goal, default tuning, drawn
 * classes and controllers. Building it only records callbacks, which run later through
 * RegisterTypes, RegisterGoals, Bind and Join. Bind has to come before Join, since joining
 * resolves the controllers bound here, and resolving them needs the level's board.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawner.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerData.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The mosquito bots, which wander at random, and their nests.
MechanicKind MosquitoKind() {
    using Game::Interface::Quillon::HighlightType;
    MechanicKind kind("Mosquito");
    // The strings are the names level documents store, so a renamed C++ class must keep its string
    // for existing documents to be read.
    kind.Stores<MosquitoBotData>("Game.Quillon.MosquitoBotData, Game.Quillon",
                                 Core::Json::JsonPolymorphAttribute())
        .Stores<MosquitoSpawnerData>("Game.Quillon.MosquitoSpawnerData, Game.Quillon",
                                     Core::Json::JsonPolymorphAttribute())
        .Goal<MosquitoBotGoal, BotKindGoalController<MosquitoBot, MosquitoBotGoal>>(
            "Game.Quillon.MosquitoBotGoal, Game.Quillon")
        .Bot(BotConfig{"MosquitoBot", 20.f, HighlightType::Bot, BotMovementType::Random,
                       BotCollisionType::Suicide})
        .Drawn<MosquitoBot>()
        .Drawn<MosquitoSpawner>()
        .Binds([](Container& container, const MechanicKindSettings& settings) {
            // The factory keeps its own copy of the configs in the settings; the tuning given to
            // Bot above reaches the controller only if those settings include it.
            BindBot<MosquitoBotController>(container, settings.botConfigs);
            BindSpawner<MosquitoSpawnerController>(container);
        })
        // Bots freeze for a revive.
        .JoinsMoving<MosquitoBot, MosquitoBotController>(MechanicControllerFlags::ReviveFreeze)
        .JoinsStill<MosquitoSpawner, MosquitoSpawnerController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
