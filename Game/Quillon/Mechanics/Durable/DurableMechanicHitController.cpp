/*
 * Turns the player's move events into hits: a finished step hits a carpet under the piece, a stop
 * hits a box in front of it. Both paths meet in HitAt, which damages the target, takes it off the
 * board once worn out, and then announces it.
 */
#include "Game/Quillon/Mechanics/Durable/DurableMechanicHitController.h"

#include "Core/Events/EventDispatcher.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Quillon/Events/MechanicDestroyedEvent.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Model/DirectionUtils.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;

void DurableMechanicHitController::DeclareHandlers(
    Core::Events::HandlerTable<DurableMechanicHitController>& t) {
    t.On(MechanicMoveEvent::FINISHED_MOVE, &DurableMechanicHitController::OnFinishedMove, 0, "Mechanic")
        .On(MechanicMoveEvent::STOPPED, &DurableMechanicHitController::OnStopped, 0, "Mechanic");
}

void DurableMechanicHitController::OnFinishedMove(const MovingPtr& mechanic) {
    if (mechanic && mechanic->HasProperty(CellMechanicProperty::Player))
        HitAt<CarpetMechanic>(mechanic->Position());
}

void DurableMechanicHitController::OnStopped(const MovingPtr& mechanic) {
    if (!mechanic || !mechanic->HasProperty(CellMechanicProperty::Player)) return;
    const auto step = DirectionUtils::GetDirectionVector(mechanic->Direction());
    // Without a direction the target would be the piece's own cell.
    if (step.x == 0 && step.y == 0) return;
    // A piece stopped at (3, 4) with step (1, 0) hits a box at (4, 4).
    HitAt<BoxMechanic>(mechanic->Position() + step);
}

template <class T>
void DurableMechanicHitController::HitAt(Engine::Scene::Vec2Int cell) {
    const auto model = _board->Grid()->Item(cell);
    if (!model) return;
    const std::shared_ptr<T> target = model->template GetMechanic<T>();
    if (!target) return;
    target->Hit();
    // Durability 2 drops to 1 and the target stays; 1 drops to 0 and it goes.
    if (target->Durability() > 0) return;
    // Removed before the event, so listeners find it already off its cell; the local pointer keeps
    // it alive for them.
    _board->RemoveMechanic(target, cell);
    _dispatcher->Dispatch(MechanicDestroyedEvent(MechanicDestroyedEvent::DESTROYED, target, cell));
}

}  // namespace Game::Quillon
