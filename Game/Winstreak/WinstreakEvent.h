#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Winstreak {

// The event was started, or a checkpoint's reward was claimed.
class WinstreakEvent final : public Core::Events::EventOf<WinstreakEvent> {
public:
    static constexpr const char* STARTED = "WinstreakEvent.STARTED";
    static constexpr const char* REWARD_CLAIMED = "WinstreakEvent.REWARD_CLAIMED";
    explicit WinstreakEvent(std::string type) : EventOf(std::move(type)) {}

    static void DescribeMembers(Core::Events::EventMembers<WinstreakEvent>&) {}
};

}  // namespace Game::Winstreak
