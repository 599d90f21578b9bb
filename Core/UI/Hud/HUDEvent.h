/*
 * Event type whose string tells the HUD phases apart: HUD dispatches with these constants and
 * HUDReaction registers its handlers under the same ones.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Core::UI {

// The four phases of the state's HUD; no payload.
class HUDEvent final : public Core::Events::EventOf<HUDEvent> {
public:
    // Each string is a lookup key, so the values must stay distinct.
    static constexpr const char* SHOW_INITIATION = "HUDEvent.SHOW_INITIATION";
    static constexpr const char* SHOW_COMPLETION = "HUDEvent.SHOW_COMPLETION";
    static constexpr const char* HIDE_INITIATION = "HUDEvent.HIDE_INITIATION";
    static constexpr const char* HIDE_COMPLETION = "HUDEvent.HIDE_COMPLETION";

    explicit HUDEvent(std::string type) : EventOf(std::move(type)) {}
    // Empty because the event carries nothing beyond its type.
    static void DescribeMembers(Core::Events::EventMembers<HUDEvent>&) {}
};

}  // namespace Core::UI
