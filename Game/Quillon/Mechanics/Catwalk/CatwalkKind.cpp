/*
 * Describes the catwalk kind by its level data and its drawing alone.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanicData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The raised walkways over the floor.
MechanicKind CatwalkKind() {
    MechanicKind kind("Catwalk");
    // No goal, binding or controller joins this chain: CatwalkMechanic itself adds nothing to its
    // base but its flags.
    kind.Stores<CatwalkMechanicData>("Game.Quillon.CatwalkMechanicData, Game.Quillon",
                                     Core::Json::JsonPolymorphAttribute())
        .Drawn<CatwalkMechanic>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
