#pragma once

#include "Engine/Tasks/Task.h"

namespace Game::CoreKernel::Tricks {

// What one trick kind does on the board; the game supplies one per kind and the tricks
// manager drives it.
class ITrickHandler {
public:
    virtual ~ITrickHandler() = default;
    // Starts the trick: true when it was used and one trick item is to be taken.
    virtual Engine::Tasks::Task<bool> Activate() = 0;
    // Stops a running activation (the player tapped the running trick).
    virtual void Deactivate() = 0;
};

}  // namespace Game::CoreKernel::Tricks
