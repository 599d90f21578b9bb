/*
 * Builds the entry that describes the paint bucket to the rest of the game: its stored data, its
 * goal, the drawn mechanic and the controller that acts for it. Nothing runs here beyond filling
 * in the entry; the controller is made later, when the container calls the factory.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Booster/BoosterKindGoalController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicData.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The booster that paints the cells around it clean.
MechanicKind PaintBucketKind() {
    MechanicKind kind("PaintBucket");
    kind.Stores<PaintBucketMechanicData>("Game.Quillon.PaintBucketMechanicData, Game.Quillon",
                                         Core::Json::JsonPolymorphAttribute())
        .Goal<PaintBucketGoal, BoosterKindGoalController<PaintBucketMechanic, PaintBucketGoal>>(
            "Game.Quillon.PaintBucketGoal, Game.Quillon")
        .Drawn<PaintBucketMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            container.Bind<PaintBucketMechanicController>()
                .FromFactory([](Container& c) {
                    // The grid is taken from the container handed to the factory, so the lambda
                    // captures nothing from the binding call. The controller keeps the grid only
                    // weakly.
                    return OnLevel(std::make_shared<PaintBucketMechanicController>(GridOf(c)), c);
                })
                .AsSingle();
        })
        .JoinsStill<PaintBucketMechanic, PaintBucketMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
