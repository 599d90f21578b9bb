#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Core/Events/EventDispatcher.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicHitController.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// What takes several hits to go (boxes, carpets): the hits the piece lands on them.
MechanicKind DurableKind() {
    MechanicKind kind("Durable");
    kind.Binds([](Container& container, const MechanicKindSettings&) {
            container.Bind<DurableMechanicHitController>()
                .FromFactory([](Container& c) {
                    return std::make_shared<DurableMechanicHitController>(
                        BoardOf(c), c.Resolve<Core::Events::EventDispatcher>());
                })
                .AsSingle();
        })
        // Made with the board; the container registers its handlers with the level's dispatcher.
        .Joins([](MechanicControllers&, Container& c) { c.Resolve<DurableMechanicHitController>(); });
    return kind;
}

}  // namespace Game::Quillon::Kinds
