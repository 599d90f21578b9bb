#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Quillon {

// The ad-locked area opened and gave its cells back.
class AdPlaceEvent final : public Core::Events::EventOf<AdPlaceEvent> {
public:
    static constexpr const char* REMOVED = "AdPlaceEvent.REMOVED";
    explicit AdPlaceEvent(std::string type) : EventOf(std::move(type)) {}

    static void DescribeMembers(Core::Events::EventMembers<AdPlaceEvent>&) {}
};

}  // namespace Game::Quillon
