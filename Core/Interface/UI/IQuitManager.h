#pragma once

#include <string>

#include "Engine/Tasks/Task.h"

namespace Core::Interface::UI {

// The quit prompt of the app services: Show opens the quit confirmation carrying the source
// text, or only logs while the game is paused, input is blocked or a state change runs.
class IQuitManager {
public:
    virtual ~IQuitManager() = default;
    virtual Engine::Tasks::Task<> Show(std::string source) = 0;
};

}  // namespace Core::Interface::UI
