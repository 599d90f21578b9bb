#pragma once

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::JourneyMeta::View {

// Sent when the walk has brought the new level's cell under the token; no payload.
class JourneyEvent : public Core::Events::EventOf<JourneyEvent> {
public:
    static constexpr const char* LEVEL_CHANGE = "JourneyEvent.LEVEL_CHANGE";

    JourneyEvent() : EventOf(LEVEL_CHANGE) {}

    static void DescribeMembers(Core::Events::EventMembers<JourneyEvent>&) {}
};

}  // namespace Game::JourneyMeta::View
