/*
 * Describes the cherry spawner kind: its level data and the two controllers that run it. The level
 * controller joins the level and passes its start, ticks and collected cherries on to the spawner
 * controller, which decides when and where to spawn. No drawing or goal is declared, as the
 * spawner sits on no cell and serves the goal of the cherries.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerController.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerLevelController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// Where cherries grow while the level runs.
MechanicKind CherrySpawnerKind() {
    MechanicKind kind("CherrySpawner");
    kind.Stores<CherrySpawnerData>("Game.Quillon.CherrySpawnerData, Game.Quillon",
                                   Core::Json::JsonPolymorphAttribute())
        .Binds([](Container& container, const MechanicKindSettings&) {
            BindOnBoard<CherrySpawnerController>(container);
            container.Bind<CherrySpawnerLevelController>()
                .FromFactory([](Container& c) {
                    // The spawner controller is shared and kept alive by the level controller,
                    // while the context and the goals are held weakly, so this object does not
                    // prolong the level's life.
                    return std::make_shared<CherrySpawnerLevelController>(
                        c.Resolve<CherrySpawnerController>(), c.Resolve<QuillonGameContext>(),
                        c.Resolve<GoalsManager>());
                })
                .AsSingle();
        })
        .JoinsStill<CherrySpawner, CherrySpawnerLevelController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
