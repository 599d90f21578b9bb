/*
 * Describes the freeze booster's kind: its stored data, its goal, its drawn class and the one
 * controller that runs it. The binding also connects that controller to the gameplay manager's
 * time modifiers, which is how a freeze reaches the other mechanics.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Manager/TimeModifierHost.h"
#include "Game/Quillon/Mechanics/Booster/BoosterKindGoalController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotGoal.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicController.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicData.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The booster that freezes the bots for a while.
MechanicKind StopBotKind() {
    MechanicKind kind("StopBot");
    kind.Stores<StopBotMechanicData>("Game.Quillon.StopBotMechanicData, Game.Quillon",
                                     Core::Json::JsonPolymorphAttribute())
        .Goal<StopBotGoal, BoosterKindGoalController<StopBotMechanic, StopBotGoal>>(
            "Game.Quillon.StopBotGoal, Game.Quillon")
        .Drawn<StopBotMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            // The freeze joins the level's time modifiers while it runs.
            container.Bind<StopBotMechanicController>()
                .FromFactory([](Container& c) {
                    // The controller has to be made as a shared_ptr, since it calls
                    // shared_from_this on activation.
                    auto controller = OnLevel(std::make_shared<StopBotMechanicController>(), c);
                    // Set before the controller is handed out. With an empty host an activation
                    // would still count down and signal, but no modifier would be added.
                    controller->SetModifierHost(TimeModifierHost::Of(c.Resolve<QuillonGameplayManager>()));
                    return controller;
                })
                .AsSingle();
        })
        .JoinsStill<StopBotMechanic, StopBotMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
