/*
 * Describes the cherry kind: level data, goal, drawing and the controller that runs the pick-ups.
 * The goal controller and the pick-up controller never call each other; the collected event joins
 * them. Growing new cherries is a separate kind, which links back only through each cherry's
 * spawner.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoalController.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicController.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The cherries the piece collects.
MechanicKind CherryKind() {
    MechanicKind kind("Cherry");
    kind.Stores<CherryMechanicData>("Game.Quillon.CherryMechanicData, Game.Quillon",
                                    Core::Json::JsonPolymorphAttribute())
        .Goal<CherryGoal, CherryGoalController>("Game.Quillon.CherryGoal, Game.Quillon")
        .Drawn<CherryMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            // Collected cherries leave through the board, which takes their views away.
            container.Bind<CherryMechanicController>()
                .FromFactory([](Container& c) {
                    auto controller = std::make_shared<CherryMechanicController>();
                    // Must be set before the controller is handed out: with no board its tick
                    // falls back to the bare grid and removes the cherry from the cell directly,
                    // leaving the view behind.
                    controller->SetBoard(BoardOf(c));
                    return controller;
                })
                .AsSingle();
        })
        .JoinsStill<CherryMechanic, CherryMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
