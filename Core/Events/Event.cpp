#include "Core/Events/Event.h"

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventTypeAnalyzer.h"

namespace Core::Events {

const EventTypeInfo* Event::MemberTable() const {
    return EventTypeAnalyzer::TryGetInfo<Event>();
}

void Event::DescribeMembers(EventMembers<Event>& members) {
    members.Property("Type", &Event::Type).Property("IsPropagationStopped", &Event::IsPropagationStopped);
}

}  // namespace Core::Events
