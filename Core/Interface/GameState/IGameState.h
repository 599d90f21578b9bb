#pragma once

#include <memory>

#include "Core/Interface/Diagnostics/IScope.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {

// One game state. The scope of each step may be none.
class IGameState {
public:
    virtual ~IGameState() = default;
    virtual Engine::Tasks::Task<> SwitchScene(
        std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) = 0;
    virtual Engine::Tasks::Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) = 0;
    virtual Engine::Tasks::Task<> Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) = 0;
};

}  // namespace Core::Interface::GameState
