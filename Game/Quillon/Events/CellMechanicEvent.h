/*
 * Carries a mechanic together with the cell it belongs to. Both are set at construction and read
 * through const getters, which DescribeMembers also publishes by name.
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

// A mechanic made during play (not read from the level file), handed to its controller.
class CellMechanicEvent final : public Core::Events::EventOf<CellMechanicEvent> {
public:
    static constexpr const char* MECHANIC_RUNTIME_CREATED = "CellMechanicEvent.MECHANIC_RUNTIME_CREATED";
    CellMechanicEvent(std::string type, std::shared_ptr<Game::Interface::Quillon::ICellMechanic> mechanic,
                      Engine::Scene::Vec2Int position)
        : EventOf(std::move(type)), _mechanic(std::move(mechanic)), _position(position) {}

    // Returns a reference into the event; a listener that keeps the mechanic longer must copy the
    // shared_ptr.
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& Mechanic() const { return _mechanic; }
    const Engine::Scene::Vec2Int& Position() const { return _position; }

    static void DescribeMembers(Core::Events::EventMembers<CellMechanicEvent>& members) {
        members.Property("Mechanic", &CellMechanicEvent::Mechanic);
        members.Property("Position", &CellMechanicEvent::Position);
    }

private:
    // Shared ownership keeps the mechanic alive at least as long as the event, even if its creator
    // lets go of it.
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> _mechanic;
    Engine::Scene::Vec2Int _position;
};

}  // namespace Game::Quillon
