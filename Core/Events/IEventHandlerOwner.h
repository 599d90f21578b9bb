#pragma once

namespace Core::Events {

class HandlerClass;

// An object with event handlers. Implemented through HandlesEvents<Self, Base>; the container's
// post-injection hook finds it and registers the handlers of EventHandlerClass().
class IEventHandlerOwner {
public:
    virtual ~IEventHandlerOwner() = default;
    // The handler table of the object's class (base-class tables linked from it).
    virtual const HandlerClass& EventHandlerClass() const = 0;
};

}  // namespace Core::Events
