#pragma once

namespace Core::Interface::ActionQueue {

// Marks an action class of which at most one may wait in a priority bucket: queuing another
// replaces the waiting ones of exactly the same class.
class IQueueActionSingleton {
public:
    virtual ~IQueueActionSingleton() = default;
};

}  // namespace Core::Interface::ActionQueue
