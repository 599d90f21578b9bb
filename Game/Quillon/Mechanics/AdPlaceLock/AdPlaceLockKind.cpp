/*
 * Registers the ad-locked area as a mechanic kind, tying its stored type name and drawn mechanic
 * to the controller that opens it. The container builds that controller once, from the board and
 * the event dispatcher, and the Joins step resolves the same instance into the level's
 * controllers. Sharing one instance matters because its watching flag is what stops a second ad
 * from starting.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicController.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The cells locked until an ad is watched for them.
MechanicKind AdPlaceLockKind() {
    MechanicKind kind("AdPlaceLock");
    kind.Stores<AdPlaceLockMechanicData>("Game.Quillon.AdPlaceLockMechanicData, Game.Quillon",
                                         Core::Json::JsonPolymorphAttribute())
        .Drawn<AdPlaceLockMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            container.Bind<AdPlaceLockMechanicController>()
                .FromFactory([](Container& c) {
                    auto controller = std::make_shared<AdPlaceLockMechanicController>(
                        BoardOf(c), c.Resolve<Core::Events::EventDispatcher>());
                    // Set apart from the constructor because it may be absent; free locks open
                    // without it, others stay shut.
                    controller->SetAdvertManager(c.TryResolve<Core::Interface::Advert::IAdvertManager>());
                    return controller;
                })
                .AsSingle();
        })
        // Its own controller contract; the container registered its handlers.
        .Joins([](MechanicControllers& controllers, Container& c) {
            controllers.Add(c.Resolve<AdPlaceLockMechanicController>());
        });
    return kind;
}

}  // namespace Game::Quillon::Kinds
