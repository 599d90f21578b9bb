/*
 * Tells listeners which way the player piece now heads, with the type string separating a real
 * start from a turn on the spot. The direction is fixed at construction, and DescribeMembers
 * exposes it by name to code that reads events through EventMembers.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Game/Interface/Quillon/Direction.h"

namespace Game::Quillon {

// The piece started moving, or turned without being able to start.
class PlayerMoveEvent final : public Core::Events::EventOf<PlayerMoveEvent> {
public:
    static constexpr const char* MOVE_STARTED = "PlayerMoveEvent.MOVE_STARTED";
    static constexpr const char* DIRECTION_CHANGED = "PlayerMoveEvent.DIRECTION_CHANGED";
    PlayerMoveEvent(std::string type, Game::Interface::Quillon::Direction direction)
        : EventOf(std::move(type)), _direction(direction) {}

    // The reference points into the event itself, so copy the value if it must outlive the event.
    const Game::Interface::Quillon::Direction& Direction() const { return _direction; }

    static void DescribeMembers(Core::Events::EventMembers<PlayerMoveEvent>& members) {
        members.Property("Direction", &PlayerMoveEvent::Direction);
    }

private:
    Game::Interface::Quillon::Direction _direction;
};

}  // namespace Game::Quillon
