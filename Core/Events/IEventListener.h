#pragma once

namespace Core::Events {

// An owner of handlers that can be skipped for a while or dropped for good. Checked at each of
// its handlers' turns in a dispatch (and by EventDispatcher::Clear).
class IEventListener {
public:
    virtual ~IEventListener() = default;
    // False: the owner's handlers are skipped for now; their registrations stay.
    virtual bool IsListenerActive() const = 0;
    // True: the owner's handlers are unregistered when next met.
    virtual bool IsListenerKilled() const = 0;
};

}  // namespace Core::Events
