/*
 * Reports which mechanic was destroyed and in which cell. The mechanic travels as a shared pointer
 * and the cell as a copy, so both can be read from the event whatever the board does meanwhile.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// A carpet or a box used up its durability and left its cell (their goals count it).
class MechanicDestroyedEvent final : public Core::Events::EventOf<MechanicDestroyedEvent> {
public:
    static constexpr const char* DESTROYED = "MechanicDestroyedEvent.DESTROYED";
    MechanicDestroyedEvent(std::string type,
                           std::shared_ptr<Game::Interface::Quillon::ICellMechanic> mechanic,
                           Engine::Scene::Vec2Int cellPosition)
        : EventOf(std::move(type)), _mechanic(std::move(mechanic)), _cellPosition(cellPosition) {}

    // The reference lives as long as the event; copy the shared_ptr to keep the mechanic beyond
    // that.
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& Mechanic() const { return _mechanic; }
    const Engine::Scene::Vec2Int& CellPosition() const { return _cellPosition; }

    static void DescribeMembers(Core::Events::EventMembers<MechanicDestroyedEvent>& members) {
        members.Property("Mechanic", &MechanicDestroyedEvent::Mechanic);
        members.Property("CellPosition", &MechanicDestroyedEvent::CellPosition);
    }

private:
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> _mechanic;
    // Kept beside the mechanic so that listeners need not ask a mechanic that has left the board
    // where it was.
    Engine::Scene::Vec2Int _cellPosition;
};

}  // namespace Game::Quillon
