#pragma once

#include <string>
#include <utility>

namespace Core::Events {

class EventTypeInfo;
template <class Self>
class EventMembers;

// Base of every event: a type string ("GameStateEvent.CHANGED") and the propagation flag. An
// event is a plain object made for one dispatch. Derive through EventOf<Self, Base> so that
// handlers can bind the payload by member name (see EventOf.h).
class Event {
public:
    virtual ~Event() = default;

    const std::string& Type() const { return _type; }
    bool IsPropagationStopped() const { return _propagationStopped; }
    // Handlers after this one at the same priority no longer run in this dispatch.
    void StopPropagation() { _propagationStopped = true; }

    // The member table of the event's own class (the most derived EventOf), for by-name binding.
    virtual const EventTypeInfo* MemberTable() const;

    static void DescribeMembers(EventMembers<Event>& members);

protected:
    explicit Event(std::string type) : _type(std::move(type)) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

private:
    std::string _type;
    bool _propagationStopped = false;
};

}  // namespace Core::Events
