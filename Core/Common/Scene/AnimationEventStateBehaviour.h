#pragma once

#include <string>
#include <utility>

#include "Engine/Animation/StateMachineBehaviour.h"

namespace Core::Common {

// A state behaviour that reports its state's event name to the animator's object.
class AnimationEventStateBehaviour : public Engine::Animation::StateMachineBehaviour {
public:
    const std::string& EventName() const { return _eventName; }

protected:
    explicit AnimationEventStateBehaviour(std::string eventName) : _eventName(std::move(eventName)) {}

private:
    std::string _eventName;
};

}  // namespace Core::Common
