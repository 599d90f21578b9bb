#pragma once

#include <memory>

#include "Core/Interface/GameState/IGameState.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {

// The boot state: no scene, no container, no HUD; every step completes at once.
class InitState final : public IGameState {
public:
    Engine::Tasks::Task<> SwitchScene(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
};

}  // namespace Core::Interface::GameState
