/*
 * Builds the kind record that makes the warning cell drawable, binds its controller on the board
 * and joins the two to the level as a still kind. It declares no stored record and no goal, unlike
 * the speed-up and sprinkler kinds.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The warning a cell shows before a bot appears on it.
MechanicKind PreSpawnerKind() {
    MechanicKind kind("PreSpawner");
    kind.Drawn<PreSpawnerMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            BindOnBoard<PreSpawnerMechanicController>(container);
        })
        .JoinsStill<PreSpawnerMechanic, PreSpawnerMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
