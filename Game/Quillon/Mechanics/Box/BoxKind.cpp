/*
 * Builds the description of the box kind by chaining its stored data, its goal and its drawn
 * mechanic onto one MechanicKind, which is returned by value.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanicData.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicGoalController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The boxes the piece breaks.
MechanicKind BoxKind() {
    MechanicKind kind("Box");
    // Goal counting comes from the shared durable controller, instantiated for BoxMechanic and
    // BoxGoal.
    kind.Stores<BoxMechanicData>("Game.Quillon.BoxMechanicData, Game.Quillon",
                                 Core::Json::JsonPolymorphAttribute())
        .Goal<BoxGoal, DurableMechanicGoalController<BoxMechanic, BoxGoal>>(
            "Game.Quillon.BoxGoal, Game.Quillon")
        .Drawn<BoxMechanic>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
