#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/GameFlow/GameParams.h"

namespace Game::Interface::GameFlow {

// Prepares and starts the level of the parameters; completes when the level is set up and
// its start sequence is under way (not when it ends).
class IGameplayManager {
public:
    virtual ~IGameplayManager() = default;
    virtual Engine::Tasks::Task<> Initialize(std::shared_ptr<GameParams> params) = 0;
};

}  // namespace Game::Interface::GameFlow
