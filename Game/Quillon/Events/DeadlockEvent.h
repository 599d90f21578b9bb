/*
 * Defines an event with a single type string and no payload.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Quillon {

// Declared; nothing sends it.
class DeadlockEvent final : public Core::Events::EventOf<DeadlockEvent> {
public:
    static constexpr const char* DEADLOCK = "DeadlockEvent.DEADLOCK";
    // Explicit, so a plain string does not turn into this event by accident.
    explicit DeadlockEvent(std::string type) : EventOf(std::move(type)) {}

    static void DescribeMembers(Core::Events::EventMembers<DeadlockEvent>&) {}
};

}  // namespace Game::Quillon
