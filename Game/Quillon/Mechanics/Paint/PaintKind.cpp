/*
 * Registers the paint kind, which records one drawn mechanic and two controllers but no stored
 * class, goal or bot.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/Paint/PaintLevelController.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanicController.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The marks the paint boosters leave to be cleaned.
MechanicKind PaintKind() {
    MechanicKind kind("Paint");
    kind.Drawn<PaintMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            // Bound but not joined: only PaintLevelController below receives the level's calls for
            // PaintMechanic.
            container.Bind<PaintMechanicController>().AsSingle();
            // Made from a weak grid pointer, so the factory gives the controller no ownership of
            // the grid, and GridOf does not check that one exists.
            container.Bind<PaintLevelController>()
                .FromFactory([](Container& c) { return std::make_shared<PaintLevelController>(GridOf(c)); })
                .AsSingle();
        })
        .JoinsStill<PaintMechanic, PaintLevelController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
