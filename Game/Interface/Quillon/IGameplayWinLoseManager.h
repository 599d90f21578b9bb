#pragma once

#include <string>

#include "Engine/Tasks/Task.h"

namespace Game::Interface::Quillon {

// The win and lose flows of the level being played. The level hands its end over here and
// does not await the flow.
class IGameplayWinLoseManager {
public:
    virtual ~IGameplayWinLoseManager() = default;

    virtual void Initialize() = 0;
    virtual Engine::Tasks::Task<> Exit(std::string source) = 0;
    virtual Engine::Tasks::Task<> Win(std::string source) = 0;
    virtual Engine::Tasks::Task<> Lose(std::string source) = 0;
    virtual Engine::Tasks::Task<> Retry(std::string source) = 0;
};

}  // namespace Game::Interface::Quillon
