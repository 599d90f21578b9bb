#pragma once

namespace Game::Interface::GameFlow {

// Whether tutorials may be registered in the container of the running state; the
// tutorial manager asks before it registers a script.
class ITutorialPresenceManager {
public:
    virtual ~ITutorialPresenceManager() = default;
    virtual bool IsAllowed() const = 0;
};

}  // namespace Game::Interface::GameFlow
