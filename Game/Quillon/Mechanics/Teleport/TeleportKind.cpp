/*
 * Describes the teleport kind, which needs only stored data and a drawn class. It binds no
 * controller and sets no goal, so the pairing and the jump are not driven from here.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The teleport pairs.
MechanicKind TeleportKind() {
    MechanicKind kind("Teleport");
    kind.Stores<TeleportMechanicData>("Game.Quillon.TeleportMechanicData, Game.Quillon",
                                      Core::Json::JsonPolymorphAttribute())
        .Drawn<TeleportMechanic>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
