/*
 * Describes the booster kind by a chain of calls on one MechanicKind: how its data is stored,
 * which goal counts it, what is drawn and which controller runs it. Its container binding supplies
 * the controller that the last call joins to the mechanic.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Booster/BoosterKindGoalController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersGoal.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicController.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicData.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The booster that stops the blockers for a while.
MechanicKind StopBlockersKind() {
    MechanicKind kind("StopBlockers");
    kind.Stores<StopBlockersMechanicData>("Game.Quillon.StopBlockersMechanicData, Game.Quillon",
                                          Core::Json::JsonPolymorphAttribute())
        .Goal<StopBlockersGoal, BoosterKindGoalController<StopBlockersMechanic, StopBlockersGoal>>(
            "Game.Quillon.StopBlockersGoal, Game.Quillon")
        .Drawn<StopBlockersMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            // A factory is needed because the controller takes the grid in its constructor, and
            // the grid comes from the container the factory is handed. AsSingle keeps one
            // controller per container.
            container.Bind<StopBlockersMechanicController>()
                .FromFactory([](Container& c) {
                    return OnLevel(std::make_shared<StopBlockersMechanicController>(GridOf(c)), c);
                })
                .AsSingle();
        })
        .JoinsStill<StopBlockersMechanic, StopBlockersMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
