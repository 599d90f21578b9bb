/*
 * Tells listeners how a request for the ad field slowdown ended, with the outcome carried by the
 * event's type string alone.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Quillon {

// The ad field slower granted its slowdown, or refused it.
class AdFieldSlowerEvent final : public Core::Events::EventOf<AdFieldSlowerEvent> {
public:
    static constexpr const char* ACTIVATE_AD_SLOWER = "AdFieldSlowerEvent.ACTIVATE_AD_SLOWER";
    static constexpr const char* FAILED_ACTIVATE = "AdFieldSlowerEvent.FAILED_ACTIVATE";
    explicit AdFieldSlowerEvent(std::string type) : EventOf(std::move(type)) {}

    // Empty because the event adds no members of its own.
    static void DescribeMembers(Core::Events::EventMembers<AdFieldSlowerEvent>&) {}
};

}  // namespace Game::Quillon
