#pragma once

#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {

// Covers the screen before the old state exits (Show) and uncovers it once the new state
// has been entered (Hide). One object serves one change.
class IGameStateTransition {
public:
    virtual ~IGameStateTransition() = default;
    virtual Engine::Tasks::Task<> Show() = 0;
    virtual Engine::Tasks::Task<> Hide() = 0;
};

}  // namespace Core::Interface::GameState
