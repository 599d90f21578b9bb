/*
 * Describes the hatch kind: its stored form, its view and a spawner controller bound on the board.
 * The hatch joins as a still mechanic. The wall it raises is a DecorationMechanic, so that wall's
 * view is registered with the decoration kind and not here.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerController.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The hatches bots climb out of.
MechanicKind HatchKind() {
    MechanicKind kind("Hatch");
    kind.Stores<HatchSpawnerData>("Game.Quillon.HatchSpawnerData, Game.Quillon",
                                  Core::Json::JsonPolymorphAttribute())
        .Drawn<HatchSpawner>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            BindOnBoard<HatchSpawnerController>(container);
        })
        .JoinsStill<HatchSpawner, HatchSpawnerController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
