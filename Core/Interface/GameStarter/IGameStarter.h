#pragma once

#include <memory>

#include "Core/Interface/Diagnostics/IScope.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameStarter {

// Takes the application into its game states; implemented by the game. The start sequence
// calls Enter once before the set-ups and Start once after them, and awaits both. The scope
// may be none.
class IGameStarter {
public:
    virtual ~IGameStarter() = default;

    // Enters the boot state behind the boot transition.
    virtual Engine::Tasks::Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) = 0;
    // Enters the first real game state.
    virtual Engine::Tasks::Task<> Start(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) = 0;
};

}  // namespace Core::Interface::GameStarter
