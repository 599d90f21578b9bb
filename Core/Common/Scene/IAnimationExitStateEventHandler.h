#pragma once

#include <string>

namespace Core::Common {

// A component beside an animator that hears the exit events of its states.
class IAnimationExitStateEventHandler {
public:
    virtual ~IAnimationExitStateEventHandler() = default;
    virtual void OnAnimationExitState(const std::string& eventName) = 0;
};

}  // namespace Core::Common
