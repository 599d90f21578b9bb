/*
 * Describes the carpet kind in one chain: its level data, its goal with the controller that counts
 * it, and its drawing.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanicData.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicGoalController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The carpets the piece beats clean, a hit at a time.
MechanicKind CarpetKind() {
    MechanicKind kind("Carpet");
    // The goal needs no controller class of its own: the common durable one is instantiated with
    // the carpet's mechanic and goal types.
    kind.Stores<CarpetMechanicData>("Game.Quillon.CarpetMechanicData, Game.Quillon",
                                    Core::Json::JsonPolymorphAttribute())
        .Goal<CarpetGoal, DurableMechanicGoalController<CarpetMechanic, CarpetGoal>>(
            "Game.Quillon.CarpetGoal, Game.Quillon")
        .Drawn<CarpetMechanic>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
