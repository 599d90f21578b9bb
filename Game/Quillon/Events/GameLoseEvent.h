#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Quillon {

// The lose flow begins, before its screen shows.
class GameLoseEvent final : public Core::Events::EventOf<GameLoseEvent> {
public:
    static constexpr const char* LOSE = "GameLoseEvent.LOSE";
    explicit GameLoseEvent(std::string type) : EventOf(std::move(type)) {}

    static void DescribeMembers(Core::Events::EventMembers<GameLoseEvent>&) {}
};

}  // namespace Game::Quillon
