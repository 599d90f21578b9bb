/*
 * Defines an event with three type strings and no payload, so the type given at construction is
 * all that tells one case from another.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Quillon {

// Declared for listeners of the board player; nothing sends these.
class BoardPlayerEvent final : public Core::Events::EventOf<BoardPlayerEvent> {
public:
    static constexpr const char* START_PLAY = "BoardPlayerEvent.START_PLAY";
    static constexpr const char* END_PLAY = "BoardPlayerEvent.END_PLAY";
    static constexpr const char* MATCH_PLAYED = "BoardPlayerEvent.MATCH_PLAYED";
    explicit BoardPlayerEvent(std::string type) : EventOf(std::move(type)) {}

    // Empty because the class adds no members of its own.
    static void DescribeMembers(Core::Events::EventMembers<BoardPlayerEvent>&) {}
};

}  // namespace Game::Quillon
