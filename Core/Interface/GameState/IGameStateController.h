#pragma once

#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {

// The controller a state resolves from its scene container: initialised once the state's
// resources are loaded, disposed when the state exits.
class IGameStateController {
public:
    virtual ~IGameStateController() = default;
    virtual Engine::Tasks::Task<> Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Core::Interface::GameState
