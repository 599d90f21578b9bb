/*
 * Describes the decoration kind by its stored form and its view alone. It binds and joins no
 * controller, so this description gives walls no behaviour per tick; their blocking comes from the
 * mechanic's own properties.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The walls and decorations that block the floor.
MechanicKind DecorationKind() {
    MechanicKind kind("Decoration");
    kind.Stores<DecorationMechanicData>("Game.Quillon.DecorationMechanicData, Game.Quillon",
                                        Core::Json::JsonPolymorphAttribute())
        .Drawn<DecorationMechanic>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
