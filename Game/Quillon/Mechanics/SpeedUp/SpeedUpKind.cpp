/*
 * Builds the kind record of the speed-up booster: its stored record, its goal with the shared
 * booster goal controller, its drawing and its own controller. The controller is bound as a single
 * instance and joined to the level as a still kind.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Booster/BoosterKindGoalController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The booster that speeds the piece up for a while.
MechanicKind SpeedUpKind() {
    MechanicKind kind("SpeedUp");
    // The string identifies the record type apart from the C++ class name, so renaming the class
    // should leave it unchanged.
    kind.Stores<SpeedUpMechanicData>("Game.Quillon.SpeedUpMechanicData, Game.Quillon",
                                     Core::Json::JsonPolymorphAttribute())
        .Goal<SpeedUpGoal, BoosterKindGoalController<SpeedUpMechanic, SpeedUpGoal>>(
            "Game.Quillon.SpeedUpGoal, Game.Quillon")
        .Drawn<SpeedUpMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            // The controller is made without a piece here; it looks one up on the board in its
            // Initialize.
            container.Bind<SpeedUpMechanicController>()
                .FromFactory(
                    [](Container& c) { return OnLevel(std::make_shared<SpeedUpMechanicController>(), c); })
                .AsSingle();
        })
        .JoinsStill<SpeedUpMechanic, SpeedUpMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
