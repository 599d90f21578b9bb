#pragma once

#include <string>

#include "Engine/Tasks/Task.h"

namespace Game::Interface::GameFlow {

// Ends or restarts the running level; Initialize runs first when a level starts. The
// source names what asked ("settings" from the level's settings window).
class IGameplayWinLoseManager {
public:
    virtual ~IGameplayWinLoseManager() = default;
    virtual Engine::Tasks::Task<> Initialize() = 0;
    virtual Engine::Tasks::Task<> Exit(std::string source) = 0;
    virtual Engine::Tasks::Task<> Win(std::string source) = 0;
    virtual Engine::Tasks::Task<> Lose(std::string source) = 0;
    virtual Engine::Tasks::Task<> Retry(std::string source) = 0;
};

}  // namespace Game::Interface::GameFlow
