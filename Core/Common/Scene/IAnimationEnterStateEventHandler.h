#pragma once

#include <string>

namespace Core::Common {

// A component beside an animator that hears the enter events of its states.
class IAnimationEnterStateEventHandler {
public:
    virtual ~IAnimationEnterStateEventHandler() = default;
    virtual void OnAnimationEnterState(const std::string& eventName) = 0;
};

}  // namespace Core::Common
