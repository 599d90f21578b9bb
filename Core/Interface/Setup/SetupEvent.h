/*
 * Tells listeners how one setupable ended: the event type, SUCCESS or FAILURE, carries the
 * outcome, while the id list has the same form for both.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/Setup/SetupID.h"

namespace Core::Interface::Setup {

// Sent when a setupable has finished; SetupIDs are the ids it grants (possibly none).
class SetupEvent : public Core::Events::EventOf<SetupEvent> {
public:
    static constexpr const char* SUCCESS = "SetupEvent.SUCCESS";
    static constexpr const char* FAILURE = "SetupEvent.FAILURE";

    SetupEvent(std::string type, std::vector<SetupID> setupIDs)
        : EventOf(std::move(type)), _setupIDs(std::move(setupIDs)) {}

    // The reference points into the event, so a listener that needs the ids after the event is
    // gone must copy them.
    const std::vector<SetupID>& SetupIDs() const { return _setupIDs; }

    static void DescribeMembers(Core::Events::EventMembers<SetupEvent>& members) {
        members.Property("SetupIDs", &SetupEvent::SetupIDs);
    }

private:
    std::vector<SetupID> _setupIDs;
};

}  // namespace Core::Interface::Setup
