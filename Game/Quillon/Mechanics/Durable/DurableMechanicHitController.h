#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Interface/Quillon/IMovingMechanic.h"
#include "Game/Quillon/Board/MechanicBoard.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::Quillon {

// The hit rule of carpets and boxes: the cleaner piece finishing a step onto a carpet's
// cell hits that carpet once; the piece stopped by a box (the box is in its next cell)
// hits that box once. A hit lowers the durability by 1; at 0 the mechanic leaves its cell
// and "MechanicDestroyedEvent.DESTROYED" is sent. Register it with the level's dispatcher.
class DurableMechanicHitController final : public Core::Events::HandlesEvents<DurableMechanicHitController> {
public:
    using MovingPtr = std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>;

    DurableMechanicHitController(std::shared_ptr<MechanicBoard> board,
                                 std::shared_ptr<Core::Events::EventDispatcher> dispatcher)
        : _board(std::move(board)), _dispatcher(std::move(dispatcher)) {}

    static void DeclareHandlers(Core::Events::HandlerTable<DurableMechanicHitController>& t);

    // "MechanicMoveEvent.FINISHED_MOVE".
    void OnFinishedMove(const MovingPtr& mechanic);
    // "MechanicMoveEvent.STOPPED".
    void OnStopped(const MovingPtr& mechanic);

private:
    template <class T>
    void HitAt(Engine::Scene::Vec2Int cell);

    std::shared_ptr<MechanicBoard> _board;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
};

}  // namespace Game::Quillon
