#pragma once

#include <string>

#include "Engine/Tasks/Task.h"

namespace Core::Interface::Quit {

// The quit confirmation: Show opens the question whether to leave the game, carrying the
// source text; while the game is paused, input is blocked, a state change runs or the
// question is already up it only logs. The task ends once the window starts to hide (at
// once when refused).
class IQuitManager {
public:
    virtual ~IQuitManager() = default;
    virtual Engine::Tasks::Task<> Show(std::string source) = 0;
};

}  // namespace Core::Interface::Quit
