#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Quillon {

// The board's fill fraction was recounted (FILL); PLAYER and BOT are declared and never sent.
class FillEvent final : public Core::Events::EventOf<FillEvent> {
public:
    static constexpr const char* FILL = "FillEvent.FILL";
    static constexpr const char* PLAYER = "FillEvent.PLAYER";
    static constexpr const char* BOT = "FillEvent.BOT";
    explicit FillEvent(std::string type) : EventOf(std::move(type)) {}

    static void DescribeMembers(Core::Events::EventMembers<FillEvent>&) {}
};

}  // namespace Game::Quillon
