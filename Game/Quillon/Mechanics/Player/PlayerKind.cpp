/*
 * Builds the entry that describes the steered piece: its stored data, the drawn mechanic and the
 * controller that moves with it. The controller is created by the container's factory and does not
 * yet hold a piece; its Initialize finds one on the board.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/Player/IPlayerMoveSound.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The piece the player steers.
MechanicKind PlayerKind() {
    MechanicKind kind("Player");
    // Stored documents name the piece by the editor's class name.
    kind.Stores<PlayerMechanicData>("Game.Quillon.PlayerMechanicData, Game.Quillon",
                                    Core::Json::JsonPolymorphAttribute("PlayerControllerMechanicData"))
        .Drawn<PlayerMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            container.Bind<PlayerMechanicController>()
                .FromFactory([](Container& c) {
                    // The joystick is optional: the controller tests it for null and then simply
                    // connects to no input.
                    auto controller = std::make_shared<PlayerMechanicController>(
                        BoardOf(c), c.TryResolve<IJoystickInput>());
                    // Held weakly by the controller, so the sound needs another owner to stay
                    // audible.
                    controller->SetMoveSound(c.TryResolve<IPlayerMoveSound>());
                    return controller;
                })
                .AsSingle();
        })
        .JoinsMoving<PlayerMechanic, PlayerMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
