/*
 * Reports the progress of a moving mechanic with one class for two cases, arrival and stop. The
 * constructor chosen decides whether a direction is present, and listeners read it as an optional.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Interface/Quillon/IMovingMechanic.h"

namespace Game::Quillon {

// A moving mechanic arrived in its next cell (with that step's direction) or stopped (with
// none: a stop has no direction, which is not Direction::None).
class MechanicMoveEvent final : public Core::Events::EventOf<MechanicMoveEvent> {
public:
    static constexpr const char* FINISHED_MOVE = "MechanicMoveEvent.FINISHED_MOVE";
    static constexpr const char* STOPPED = "MechanicMoveEvent.STOPPED";

    // For STOPPED: the direction stays empty. The type string is not checked against the
    // constructor, so the sender has to pair them.
    MechanicMoveEvent(std::string type, std::shared_ptr<Game::Interface::Quillon::IMovingMechanic> mechanic)
        : EventOf(std::move(type)), _mechanic(std::move(mechanic)) {}
    // For FINISHED_MOVE: the direction passed in always fills the optional, even when it is
    // Direction::None.
    MechanicMoveEvent(std::string type, std::shared_ptr<Game::Interface::Quillon::IMovingMechanic> mechanic,
                      Game::Interface::Quillon::Direction direction)
        : EventOf(std::move(type)), _mechanic(std::move(mechanic)), _direction(direction) {}

    const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>& Mechanic() const { return _mechanic; }
    // Test for a value before reading it, since a stop leaves this empty.
    const std::optional<Game::Interface::Quillon::Direction>& Direction() const { return _direction; }

    static void DescribeMembers(Core::Events::EventMembers<MechanicMoveEvent>& members) {
        members.Property("Mechanic", &MechanicMoveEvent::Mechanic);
        members.Property("Direction", &MechanicMoveEvent::Direction);
    }

private:
    std::shared_ptr<Game::Interface::Quillon::IMovingMechanic> _mechanic;
    std::optional<Game::Interface::Quillon::Direction> _direction;
};

}  // namespace Game::Quillon
